#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/Utf.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "shell/localization/ArabicShaper.h"
#include "tools/fontchars/FontManagerScriptableObject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace tg {
namespace {

std::string Text(const std::vector<char32_t>& list) { return Utf::ToUtf8(std::u32string(list.begin(), list.end())); }
bool Has(const std::vector<char32_t>& list, std::string_view character) {
    return std::find(list.begin(), list.end(), Utf::ToUtf32(character).front()) != list.end();
}

class FontCharsTest : public ::testing::Test {
protected:
    void TearDown() override { LocalizationTable::Clear(); }
    static void Key(const std::string& name, std::map<std::string, std::string, std::less<>> translations) {
        LocalizationKey key;
        key.name = name;
        key.id = name;
        key.translations = std::move(translations);
        LocalizationTable::AddKey(std::move(key));
    }
};

TEST_F(FontCharsTest, KeysAreTakenByTheirIncludeAndSkipFragments) {
    const struct {
        const char *include, *skip, *key;
        bool taken;
    } cases[] = {
        {"TITLE", "TITLE,TIP", "MAIN_TITLE_JA", true},
        {"TITLE", "TITLE,TIP", "LOADING_TIP_1", false},
        {"TITLE", "TITLE,TIP", "MAIN_LEVEL", true},
        {"", "", "ANY_KEY", true},
        // An empty fragment would be in every name: it counts as none.
        {"", "a,,b", "XYZ", true},
        {"", "a,,b", "xa", false},
        {",", "X", "XYZ", false},
    };
    for (const auto& c : cases) {
        FontManagerScriptableObject tool;
        tool.includeKeyList = c.include;
        tool.skipKeyList = c.skip;
        EXPECT_EQ(tool.TakesKey(c.key), c.taken) << c.include << " / " << c.skip << " / " << c.key;
    }
}

TEST_F(FontCharsTest, ArabicDictionariesGiveShapedAndPlainLettersTheTableShapedOnly) {
    // Shaping drops the vowel mark and writes the digit in Arabic-Indic form.
    const std::string salam = "\u0633\u064E\u0644\u0627\u0645 5"; // سَلام 5
    const std::string shaped = ArabicShaper::Shape(salam, false);
    ASSERT_EQ(shaped, "\u0633\u0644\u0627\u0645 \u0665");
    const std::string dictionary =
        R"({"lesson_list": [{"id": 1, "name": "L", "level": 1, "word_list": [{"id": "1_1", "name": ")" + salam +
        R"(", "trn": "ab", "pos": "Z"}]}]})";
    FontManagerScriptableObject tool;
    tool.fieldList = {"name", "trn"};
    tool.dictionaryList = {{"ar", dictionary}, {"broken", "{not json"}, {"en", dictionary}};
    tool.skipCharacterList = "b";
    tool.includeCharacterList = "Q Q";
    std::vector<char32_t> list = tool.GenerateCharacterList();
    for (const char* character : {"\u0633", "\u064E", "5", "\u0665"}) EXPECT_TRUE(Has(list, character)) << character;
    EXPECT_TRUE(Has(list, "a"));
    EXPECT_FALSE(Has(list, "b")) << "skipped";
    EXPECT_FALSE(Has(list, "Z")) << "not a listed field";
    EXPECT_FALSE(Has(list, " "));
    EXPECT_EQ(Text(list).substr(Text(list).size() - 1), "Q") << "each character once, in order";

    Key("AR_ONLY", {{"ar", salam + " {count}"}});
    FontManagerScriptableObject table;
    table.localeList = "ar";
    list = table.GenerateCharacterList();
    EXPECT_EQ(Text(list), "\u0633\u0644\u0627\u0645\u0665") << "shaped only, the placeholder removed";
}

TEST_F(FontCharsTest, TheFontChainDrawsEveryCharacterOfTheContentQuickly) {
    const std::filesystem::path content = Build::SourceDir() / "content";
    Resources::SetRoot(content);
    ASSERT_TRUE(LocalizationContent::Load());
    FontManagerScriptableObject tool = FontManagerScriptableObject::OverContent(content);
    const auto start = std::chrono::steady_clock::now();
    const bool complete = tool.CheckFontAsset();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(complete) << "no font draws: " << Text(tool.GetMissingCharacterList());
    EXPECT_GT(tool.GenerateCharacterList().size(), 1000u);
    EXPECT_LT(seconds, 2.0);
}

} // namespace
} // namespace tg
