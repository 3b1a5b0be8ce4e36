/*
 * Checks how a query text is normalized and how the word searches filter, split and order their
 * results over the course dictionary. The tests call the static DictionarySearch functions
 * directly, without the browser or its rows. Answers recorded through the fixture are what shape
 * the progress list.
 */
#include "DictionaryFixture.h"

#include "platform/core/TextCollator.h"
#include "trainers/dictionary/DictionarySearch.h"
#include "trainers/dictionary/KanaInitials.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using DictionarySearchTest = DictionaryFixture;

TEST_F(DictionarySearchTest, NormalizingMapsTheInitialKatakanaAndLowersLatinAndCyrillic) {
    for (std::size_t i = 0; i < KanaInitials::Count; ++i)
        EXPECT_EQ(DictionarySearch::NormalizeText(KanaInitials::Katakana[i]), KanaInitials::Hiragana[i]) << i;
    // The loop above covers the one-to-one kana table; these rows cover whole texts, where a
    // character without a mapping comes through unchanged.
    const struct {
        const char* text;
        const char* normal;
    } cases[] = {
        {"ァッヴー", "ァッヴー"},      // small kana, vu and the long mark stay
        {"カメラ", "かめら"},
        {"Good MORNING", "good morning"},
        {"ПРИВЕТ Ünd", "привет ünd"},
        {"か\u3099", "が"},            // a separate voicing mark composes first
    };
    for (const auto& c : cases) EXPECT_EQ(DictionarySearch::NormalizeText(c.text), c.normal) << c.text;
}

// Level 1 of the real course, then the locked levels above it.
TEST_F(DictionarySearchTest, ATypedKanaListsTheLearnersWordsInCollationOrderThenTheLockedOnes) {
    const auto available = DictionarySearch::GetAvailableWordList(Skill::Learn, "カ", false);
    const auto locked = DictionarySearch::GetLockedWordList(Skill::Learn, "カ", false);
    ASSERT_FALSE(available.empty());
    ASSERT_FALSE(locked.empty());
    // A word id starts with its lesson id, and std::stoi stops at the underscore, so "12_3" yields
    // lesson 12.
    const auto levelOf = [](const DictionaryWord& word) {
        return Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, std::stoi(word.id)).level;
    };
    const TextCollator& collator = TextCollator::Japanese();
    for (std::size_t i = 0; i < available.size(); ++i) {
        EXPECT_EQ(levelOf(available[i]), 1) << available[i].id;
        EXPECT_TRUE(available[i].name.starts_with("か")) << available[i].name;
        if (i > 0) {
            // Names are compared by collation key, not by their bytes, and two names may share a
            // key.
            EXPECT_LE(collator.SortKey(available[i - 1].name), collator.SortKey(available[i].name));
        }
    }
    // Starts at the first level above the learner's and follows the list upwards, so both a level
    // 1 word and a step back to a lower level fail.
    int previous = 2;
    for (const DictionaryWord& word : locked) {
        EXPECT_GE(levelOf(word), previous) << word.id; // dictionary order
        previous = levelOf(word);
        EXPECT_TRUE(word.name.starts_with("か")) << word.name;
    }
    // A kana page is the same search on course names only.
    EXPECT_EQ(DictionarySearch::GetAvailableWordList(Skill::Learn, "か", true).size(), available.size());
}

TEST_F(DictionarySearchTest, ATranslationMatchesByItsLowerCaseBeginning) {
    const auto found = DictionarySearch::GetAvailableWordList(Skill::Learn, "GOOD M", false);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, "1_1"); // good morning
    // With the last argument true only names are searched, so the translation that matched above
    // finds nothing.
    EXPECT_TRUE(DictionarySearch::GetAvailableWordList(Skill::Learn, "GOOD M", true).empty());
}

TEST_F(DictionarySearchTest, TheProgressListLeavesOutMasteredWordsAndPutsTheWeakestFirst) {
    // The shares are 5/5, 2/3 and 1/5. The first word is mastered and drops out; the other two end
    // the list, after the words without answers.
    Answered(Skill::Learn, "1_1", {1, 1, 1, 1, 1});
    Answered(Skill::Learn, "1_2", {1, 1, 0});
    Answered(Skill::Learn, "1_3", {1, 0, 0, 0, 0});
    const auto words = DictionarySearch::GetProgressWordList(Skill::Learn);
    const std::size_t levelOne = Dictionary::instance().GetWordListByLevel(Dictionary::SourceType::Course, 1).size();
    ASSERT_EQ(words.size(), levelOne - 1);
    std::vector<std::string> tail;
    for (std::size_t i = words.size() - 2; i < words.size(); ++i) tail.push_back(words[i].id);
    EXPECT_THAT(tail, ::testing::ElementsAre("1_3", "1_2"));
    for (const DictionaryWord& word : words) EXPECT_NE(word.id, "1_1");
}

} // namespace
} // namespace tg::test
