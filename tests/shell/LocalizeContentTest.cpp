#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/services/NativeTextShaper.h"
#include "shell/localization/LocalizationSetup.h"
#include "shell/localization/TranslationKey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace tg;
using Language = Dictionary::LanguageType;
using Constants::TranslationKey;

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kInterfaceLanguages = {"en", "ru", "uk", "be", "es", "fr", "de", "tr",
                                                      "ar", "th", "cn", "pl", "nl", "cz", "it", "pt",
                                                      "el", "hu", "ro", "ko", "fa", "id"};

std::set<std::string> Parameters(const std::string& text) {
    static const std::regex placeholder(R"(\{([^{}]+)\})");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// Key names that the application's sources bind to labels: QuickConnect("X"),
// and AddComponent<Localize>(target, "X", ...) or the art helpers'
// LocalizedText(..., "X", ...) and PillButton(..., "X", ...) in the builders.
std::set<std::string> KeysBoundInSources() {
    static const std::regex quick(R"re(QuickConnect\(\s*"([^"]+)")re");
    static const std::regex added(R"re((?:AddComponent<Localize>|LocalizedText|PillButton)\(([^;]*)\);)re");
    static const std::regex keyName(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re");
    std::set<std::string> keys;
    for (const char* folder : {"app", "data", "shell", "lessons", "trainers", "online", "settings"}) {
        const fs::path root = tg::Build::SourceDir() / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            const std::string source{std::istreambuf_iterator<char>(in), {}};
            for (auto it = std::sregex_iterator(source.begin(), source.end(), quick); it != std::sregex_iterator(); ++it)
                keys.insert((*it)[1]);
            for (auto it = std::sregex_iterator(source.begin(), source.end(), added); it != std::sregex_iterator(); ++it) {
                const std::string call = (*it)[1];
                for (auto k = std::sregex_iterator(call.begin(), call.end(), keyName); k != std::sregex_iterator(); ++k)
                    keys.insert((*k)[1]);
            }
        }
    }
    return keys;
}

class LocalizeContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(tg::Build::SourceDir() / "content");
        ASSERT_TRUE(LocalizationContent::Load());
    }
    void TearDown() override { LocalizationTable::Clear(); }
};

TEST_F(LocalizeContentTest, EveryKeyIsTranslatedInEveryLanguageWithTheParametersOfEnglish) {
    ASSERT_FALSE(LocalizationTable::Keys().empty());
    for (const LocalizationKey& key : LocalizationTable::Keys()) {
        const std::string* english = key.Translation("en");
        ASSERT_NE(english, nullptr) << key.name;
        const std::set<std::string> parameters = Parameters(*english);
        EXPECT_EQ(parameters, std::set<std::string>(key.parameters.begin(), key.parameters.end())) << key.name;
        for (const std::string& language : kInterfaceLanguages) {
            const std::string* text = key.Translation(language);
            if (!text) {
                ADD_FAILURE() << key.name << " has no " << language << " translation";
                continue;
            }
            EXPECT_NE(text->find_first_not_of(" \t\n"), std::string::npos) << key.name << " in " << language;
            EXPECT_EQ(Parameters(*text), parameters) << key.name << " in " << language << ": " << *text;
        }
    }
}

TEST_F(LocalizeContentTest, EveryKeyTheCodeBindsIsInTheTable) {
    std::set<std::string> bound = KeysBoundInSources();
    SaveManager::SetKeys("localize-test-key-0123456789abcd", "");
    const Profile profile; // its rank names and loading tips
    for (const LevelCondition& rank : profile.LevelCondtionList) bound.insert(rank.name);
    for (const HintUsageType& tip : profile.hintUsage.list) bound.insert(tip.key);
    for (const std::string& key :
         {TranslationKey::SettingsWithArticle(Language::Japanese), TranslationKey::MainShareTitle(Language::Japanese),
          TranslationKey::MainShareMessage(Language::Japanese), TranslationKey::MainShareButton(Language::Japanese),
          TranslationKey::ContinuePlayNtfText(Language::Japanese)})
        bound.insert(key);
    EXPECT_GE(bound.size(), 33u);
    for (const std::string& key : bound) EXPECT_NE(LocalizationTable::FindKey(key), nullptr) << key;
}

TEST_F(LocalizeContentTest, SetupLoadsTheTableAndShapesTheDictionarysArabicAndFarsiNames) {
    LocalizationTable::Clear();
    ASSERT_TRUE(LocalizationSetup::Install());
    EXPECT_NE(LocalizationTable::FindKey("POPUP_DOUBLE_TAP_TO_EXIT"), nullptr);
    EXPECT_EQ(NativeTextShaper::ShapeRightToLeft("كِتَاب 1", false), "كتاب ١");
    EXPECT_EQ(NativeTextShaper::ShapeRightToLeft("كتاب 1", true), "کتاب ۱");
    EXPECT_EQ(NativeTextShaper::CorrectHindi("कि"), "कि") << "the renderer orders the vowel sign";
    NativeTextShaper::SetRightToLeftShaper({});
}

TEST(TranslationKeyTest, TakesTheCourseVariant) {
    const std::pair<Language, const char*> cases[] = {
        {Language::English, "EN"},   {Language::Spanish, "ES"},   {Language::Mexican, "ES"},
        {Language::French, "FR"},    {Language::German, "DE"},    {Language::Italian, "IT"},
        {Language::Russian, "RU"},   {Language::Portuguese, "PT"}, {Language::Brazilian, "PT"},
        {Language::Japanese, "JA"},  {Language::Korean, "KO"},    {Language::Thai, "EN"},
    };
    for (const auto& [course, suffix] : cases) EXPECT_EQ(TranslationKey::CourseSuffix(course), suffix);
    EXPECT_EQ(TranslationKey::SettingsWithArticle(Language::Mexican), "SETTINGS_WITHARTICLE_ES");
    EXPECT_EQ(TranslationKey::ContinuePlayNtfText(Language::Japanese), "CONTINUE_PLAY_NTF_TEXT_JA");
}

} // namespace
