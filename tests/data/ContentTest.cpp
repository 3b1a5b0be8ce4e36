#include "data/Dictionary.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tg {
namespace {

using Language = Dictionary::LanguageType;
using Source = Dictionary::SourceType;

// The native languages the program ships.
const std::vector<Language> NativeLanguages = {
    Language::English, Language::Russian,   Language::Ukrainian, Language::Belarusian, Language::Spanish,
    Language::French,  Language::German,    Language::Turkish,   Language::Arabic,     Language::Thai,
    Language::Chinese, Language::Polish,    Language::Dutch,     Language::Czech,      Language::Italian,
    Language::Portuguese, Language::Greek,  Language::Hungarian, Language::Romanian,   Language::Korean,
    Language::Farsi,   Language::Indonesian,
};

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(tg::Build::SourceDir() / "content"); }

    static std::vector<DictionaryLesson> Load(Language language) {
        const std::string path = "Dictionary1/" + Dictionary::LanguageToCode(language);
        const auto text = Resources::LoadText(path);
        if (!text) {
            ADD_FAILURE() << path << " is missing";
            return {};
        }
        const auto list = DictionaryLessonList::Parse(*text);
        if (!list || !list->lesson_list || list->version.empty()) {
            ADD_FAILURE() << path << " is not a dictionary with a version and lessons";
            return {};
        }
        return *list->lesson_list;
    }
};

TEST_F(ContentTest, ShipsExactlyTheNativeDictionariesAndJapanese) {
    std::set<std::string> expected = {"ja.json"};
    for (Language language : NativeLanguages) expected.insert(Dictionary::LanguageToCode(language) + ".json");
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Dictionary1"))
        shipped.insert(entry.path().filename().string());
    EXPECT_EQ(shipped, expected);
    EXPECT_EQ(expected.size(), 23u);
}

TEST_F(ContentTest, JapaneseIdsAreUniqueAndWordIdsNameTheirLesson) {
    const auto lessons = Load(Language::Japanese);
    ASSERT_FALSE(lessons.empty());
    std::set<int> lessonIds;
    std::set<std::string> wordIds;
    for (const auto& lesson : lessons) {
        EXPECT_TRUE(lessonIds.insert(lesson.id).second) << "lesson " << lesson.id;
        EXPECT_GE(lesson.level, 1) << "lesson " << lesson.id;
        EXPECT_FALSE(lesson.name.empty()) << "lesson " << lesson.id;
        EXPECT_FALSE(lesson.word_list.empty()) << "lesson " << lesson.id;
        for (const auto& word : lesson.word_list) {
            EXPECT_TRUE(wordIds.insert(word.id).second) << word.id;
            EXPECT_TRUE(word.id.starts_with(std::to_string(lesson.id) + "_")) << word.id;
            EXPECT_FALSE(word.name.empty()) << word.id;
            EXPECT_FALSE(word.frame.empty()) << word.id;
        }
    }
}

TEST_F(ContentTest, EveryNativeDictionaryHasTheShapeOfTheJapaneseOne) {
    const auto japanese = Load(Language::Japanese);
    for (Language language : NativeLanguages) {
        const std::string code = Dictionary::LanguageToCode(language);
        const auto native = Load(language);
        ASSERT_EQ(native.size(), japanese.size()) << code;
        for (std::size_t i = 0; i < japanese.size(); ++i) {
            const auto& base = japanese[i];
            const auto& lesson = native[i];
            EXPECT_EQ(lesson.id, base.id) << code;
            EXPECT_EQ(lesson.level, base.level) << code << " lesson " << base.id;
            EXPECT_FALSE(lesson.name.empty()) << code << " lesson " << base.id;
            ASSERT_EQ(lesson.word_list.size(), base.word_list.size()) << code << " lesson " << base.id;
            for (std::size_t w = 0; w < base.word_list.size(); ++w) {
                const auto& word = lesson.word_list[w];
                EXPECT_EQ(word.id, base.word_list[w].id) << code;
                EXPECT_EQ(word.frame, base.word_list[w].frame) << code << " " << word.id;
                EXPECT_FALSE(word.name.empty()) << code << " " << word.id;
                EXPECT_FALSE(word.trn.empty()) << code << " " << word.id;
            }
        }
    }
}

TEST_F(ContentTest, EveryNativeLanguagePairsTheWholeCourse) {
    const auto japanese = Load(Language::Japanese);
    int words = 0;
    int maxLevel = 0;
    for (const auto& lesson : japanese) {
        words += static_cast<int>(lesson.word_list.size());
        maxLevel = std::max(maxLevel, lesson.level);
    }

    Dictionary dictionary;
    for (Language language : NativeLanguages) {
        const std::string code = Dictionary::LanguageToCode(language);
        dictionary.SetLanguage("1", Language::Japanese, language, "");
        ASSERT_EQ(dictionary.GetWordCount(Source::Course), words) << code;
        EXPECT_EQ(dictionary.GetMaxLevel(), maxLevel) << code;
        EXPECT_TRUE(dictionary.IsValidLessonList(DictionaryLessonList{"", dictionary.nativeLessonList})) << code;
        for (const auto& lesson : dictionary.GetDictionary(Source::Course)) {
            for (const auto& word : lesson.word_list) {
                EXPECT_FALSE(word.trn_native.empty()) << code << " " << word.id;
                EXPECT_FALSE(word.image.empty()) << code << " " << word.id;
                EXPECT_FALSE(dictionary.GetWordById(Source::Native, word.id).name.empty()) << code << " " << word.id;
            }
        }
    }
}

// Answer cards keep out a distractor only when it equals the answer exactly,
// so two translations that differ only in letter case ("morgen", "Morgen")
// could stand side by side on one grid.
TEST_F(ContentTest, NoTwoTranslationsDifferOnlyInLetterCase) {
    for (Language language : NativeLanguages) {
        const std::string code = Dictionary::LanguageToCode(language);
        std::map<std::string, std::string> byFolded; // folded name -> a word id with it
        std::map<std::string, std::string> nameOf;   // word id -> name
        for (const auto& lesson : Load(language)) {
            for (const auto& word : lesson.word_list) {
                std::string folded;
                icu::UnicodeString::fromUTF8(word.name).foldCase().toUTF8String(folded);
                const auto [first, added] = byFolded.emplace(folded, word.id);
                nameOf[word.id] = word.name;
                EXPECT_TRUE(added || nameOf[first->second] == word.name)
                    << code << ": " << first->second << " \"" << nameOf[first->second] << "\" and " << word.id << " \""
                    << word.name << "\"";
            }
        }
    }
}

} // namespace
} // namespace tg
