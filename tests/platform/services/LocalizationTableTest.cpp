#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tg;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class LocalizationTableTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        Resources::SetRoot(previousRoot_);
    }
    static void Reset() {
        LocalizationTable::Clear();
        LocalizationTable::SetCurrentLanguage("en");
    }
    static LocalizationKey Key(std::string name, std::string id, std::map<std::string, std::string, std::less<>> texts = {}) {
        return {std::move(name), std::move(id), LocalizationValueType::Text, {}, std::move(texts)};
    }

private:
    std::filesystem::path previousRoot_ = Resources::Root();
};

TEST_F(LocalizationTableTest, FindsKeysByNameAndByIdAndTranslatesInTheCurrentLanguage) {
    ASSERT_TRUE(LocalizationTable::AddKey(Key("MAIN_LEVEL", "main_level", {{"en", "Level"}, {"ru", "Уровень"}})));
    ASSERT_TRUE(LocalizationTable::AddKey(Key("MAIN_TITLE", "main_title", {{"en", "Learn"}, {"ar", "تعلم"}})));

    const LocalizationKey* level = LocalizationTable::FindKey("MAIN_LEVEL");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(LocalizationTable::FindKeyById("main_level"), level);
    EXPECT_EQ(LocalizationTable::FindKey("main_level"), nullptr) << "names and ids are separate";
    EXPECT_EQ(LocalizationTable::FindKeyById("MAIN_LEVEL"), nullptr);
    EXPECT_EQ(*LocalizationTable::Translate(*level), "Level");
    LocalizationTable::SetCurrentLanguage("ru");
    EXPECT_EQ(*LocalizationTable::Translate(*level), "Уровень");
    EXPECT_EQ(LocalizationTable::Translate(*LocalizationTable::FindKey("MAIN_TITLE")), nullptr);
    EXPECT_THAT(LocalizationTable::Languages(), ElementsAre("ar", "en", "ru"));

    LogCapture log(LogLevel::Error);
    EXPECT_FALSE(LocalizationTable::AddKey(Key("MAIN_LEVEL", "other_id")));
    EXPECT_FALSE(LocalizationTable::AddKey(Key("OTHER", "main_level")));
    EXPECT_FALSE(LocalizationTable::AddKey(Key("NO_ID", "")));
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(LocalizationTable::Keys().size(), 2u);
    EXPECT_EQ(LocalizationTable::FindKeyById("other_id"), nullptr);
}

TEST_F(LocalizationTableTest, RaisesTheChangeOncePerNewLanguage) {
    std::vector<std::string> seen;
    const auto handle = LocalizationTable::languageChanged.Add([&](const std::string& code) {
        seen.push_back(code);
        EXPECT_EQ(LocalizationTable::CurrentLanguage(), code);
    });
    LocalizationTable::SetCurrentLanguage("ar");
    LocalizationTable::SetCurrentLanguage("ar");
    LocalizationTable::SetCurrentLanguage("en");
    LocalizationTable::languageChanged.Remove(handle);
    EXPECT_THAT(seen, ElementsAre("ar", "en"));
}

TEST_F(LocalizationTableTest, LoadsKeysAndTranslationsAndSkipsWhatIsMalformed) {
    const std::string keys = R"([
        {"key": "HELLO", "id": "hello", "type": "text", "params": ["name"]},
        {"key": "FLAG", "id": "flag", "type": "sprite", "params": []},
        {"key": "ODD", "id": "odd", "type": "video", "params": []},
        {"key": "HELLO", "id": "hello_again", "type": "text", "params": []}
    ])";
    LogCapture log(LogLevel::Warning);
    ASSERT_TRUE(LocalizationContent::Load(
        keys, {{"en", R"({"HELLO": "Hello, {name}!", "FLAG": "Flags/en", "GONE": "x"})"}, {"de", R"({"HELLO": 5})"}}));

    ASSERT_EQ(LocalizationTable::Keys().size(), 2u);
    const LocalizationKey* hello = LocalizationTable::FindKey("HELLO");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->id, "hello");
    EXPECT_THAT(hello->parameters, ElementsAre("name"));
    EXPECT_EQ(*hello->Translation("en"), "Hello, {name}!");
    EXPECT_EQ(hello->Translation("de"), nullptr) << "not a text";
    EXPECT_EQ(LocalizationTable::FindKey("FLAG")->type, LocalizationValueType::Sprite);
    EXPECT_EQ(LocalizationTable::FindKey("ODD"), nullptr);
    const auto logged = [&](const char* part) {
        return std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(logged("'video'"), 1);
    EXPECT_EQ(logged("already taken"), 1);
    EXPECT_EQ(logged("unknown key 'GONE'"), 1);
    EXPECT_EQ(logged("HELLO"), 2) << "the wrong-typed translation and the duplicate";

    // A broken key list keeps the table as it was.
    EXPECT_FALSE(LocalizationContent::Load("[{", {}));
    EXPECT_EQ(LocalizationTable::Keys().size(), 2u);
}

TEST_F(LocalizationTableTest, ALanguageIsParsedOnItsFirstLookupOnceAndAReloadDropsWhatWasWaiting) {
    const std::string keys = R"([{"key": "HELLO", "id": "hello", "type": "text", "params": []}])";
    LogCapture log(LogLevel::Warning);
    ASSERT_TRUE(LocalizationContent::Load(
        keys, {{"en", R"({"HELLO": "Hello"})"}, {"ru", R"({"HELLO": "Привет", "GONE": "x"})"}, {"de", "{"}}));
    EXPECT_TRUE(log.lines.empty()) << "no language parsed before it is needed";

    const LocalizationKey* hello = LocalizationTable::FindKey("HELLO");
    LocalizationTable::SetCurrentLanguage("ru");
    EXPECT_EQ(*LocalizationTable::Translate(*hello), "Привет");
    EXPECT_EQ(*LocalizationTable::Translate(*hello), "Привет");
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("unknown key 'GONE'")));
    EXPECT_EQ(*hello->Translation("en"), "Hello") << "a direct read parses its language too";
    EXPECT_EQ(LocalizationTable::Languages().size(), 2u) << "the broken language gave no text";
    EXPECT_EQ(log.lines.size(), 3u) << "de's syntax error and its malformed report, each once";

    ASSERT_TRUE(LocalizationContent::Load(keys, {{"ru", R"({"HELLO": "Прежде"})"}}));
    ASSERT_TRUE(LocalizationContent::Load(keys, {{"en", R"({"HELLO": "Hi"})"}}));
    hello = LocalizationTable::FindKey("HELLO");
    EXPECT_EQ(hello->Translation("ru"), nullptr);
    EXPECT_EQ(*hello->Translation("en"), "Hi");
}

TEST_F(LocalizationTableTest, LoadsTheShippedTableInTheTwentyTwoInterfaceLanguages) {
    Resources::SetRoot(tg::Build::SourceDir() / "content");
    ASSERT_TRUE(LocalizationContent::Load());
    EXPECT_THAT(LocalizationTable::Languages(),
                ElementsAre("ar", "be", "cn", "cz", "de", "el", "en", "es", "fa", "fr", "hu", "id", "it", "ko", "nl",
                            "pl", "pt", "ro", "ru", "th", "tr", "uk"));
    const LocalizationKey* tip = LocalizationTable::FindKey("LOADING_TIP_18");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(LocalizationTable::FindKeyById(tip->id), tip);
    LocalizationTable::SetCurrentLanguage("fa");
    ASSERT_NE(LocalizationTable::Translate(*tip), nullptr);
    EXPECT_THAT(*LocalizationTable::Translate(*LocalizationTable::FindKey("MAIN_LEVEL")), Not(HasSubstr("Level")));
}

} // namespace
