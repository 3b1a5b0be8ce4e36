/*
 * Checks how the alphabet's JSON becomes lessons and letters, how letters are found by id, and how
 * letter text is turned into audio clip names and rich text. The parsing and lookup cases share
 * one small text of two lessons, and log lines are captured where a lookup or a parse is meant to
 * fail.
 */
#include "trainers/alphabet/Alphabet.h"

#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace tg {
namespace {

using ::testing::ElementsAre;

const char* const kTwoLessons = R"({"version":"3","lesson_list":[
  {"id":"1","name":"あいう","index":1,"letter_list":[
    {"id":"1_1","name":"あ","eg":"[あ]め,[あ]さ","frame":"kana_a"},
    {"id":"1_2","name":"い","eg":"[い]ぬ","frame":"kana_i"}]},
  {"id":"2","name":"かき","index":2,"letter_list":[
    {"id":"2_1","name":"か","eg":"[か]さ","frame":"kana_ka"}]}]})";

TEST(AlphabetTest, ParsesLessonsAndLettersInFileOrder) {
    const Alphabet alphabet = Alphabet::Parse(kTwoLessons);
    EXPECT_EQ(alphabet.version(), "3");
    ASSERT_EQ(alphabet.lessonList().size(), 2u);
    const Alphabet::Lesson& first = alphabet.lessonList()[0];
    EXPECT_EQ(first.name, "あいう");
    EXPECT_EQ(first.index, 1);
    EXPECT_THAT(first.letterIdList, ElementsAre("1_1", "1_2"));
    const Alphabet::Letter* letter = alphabet.GetLetterById("2_1");
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->example, "[か]さ");
    EXPECT_EQ(letter->frame, "kana_ka");
}

TEST(AlphabetTest, MissingLessonOrLetterLogsAndGivesNull) {
    const Alphabet alphabet = Alphabet::Parse(kTwoLessons);
    {
        LogCapture log;
        // The part before the underscore picks the lesson. 9_1 fails on lesson 9 and again on the
        // letter, which makes two lines; 1_7 finds lesson 1 and logs only the letter.
        EXPECT_EQ(alphabet.GetLetterById("9_1"), nullptr);
        EXPECT_THAT(log.lines, ElementsAre("Alphabet:GetLessonById(9) lesson does not exist",
                                           "Alphabet:GetWordById(9_1) word does not exist"));
    }
    LogCapture log;
    EXPECT_EQ(alphabet.GetLetterById("1_7"), nullptr);
    EXPECT_THAT(log.lines, ElementsAre("Alphabet:GetWordById(1_7) word does not exist"));
}

TEST(AlphabetTest, UnreadableFileIsEmpty) {
    LogCapture log;
    EXPECT_TRUE(Alphabet::Parse("{broken").lessonList().empty());
}

TEST(AlphabetTest, WordToAudioFileName) {
    // Names are spelled kana by kana, and the two scripts can differ: ふ gives hu, フ gives fu. っ
    // and ー become an underscore, ッ a hyphen. Square brackets are dropped, and a character without
    // a spelling, such as 漢, is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"[か]さ", "kasa"},   {"がっこう", "ga_kou"}, {"ラーメン", "ra_men"}, {"マッチ", "ma-chi"},
        {"パン", "ban"},      {"バス", "pasu"},       {"フ", "fu"},          {"ふ", "hu"},
        {"ヲ", "o"},          {"を", "wo"},          {"ヴ", "vu"},          {"ゔ", "v"},
        {"ヅ", "dzu"},        {"づ", "zu"},          {"ッ", "-"},           {"きょう", "ki-u"},
        {"a[b]c", "abc"},     {"漢", "漢"},
    };
    for (const auto& [word, clip] : cases) EXPECT_EQ(Alphabet::WordToAudioFileName(word), clip) << word;
}

TEST(AlphabetTest, AddFormattingTags) {
    // Square brackets become a colour span; the named marks become sprites.
    EXPECT_EQ(Alphabet::AddFormattingTags("[a]<vowel>"),
              "<color=#EE222B>a</color><sprite name=\"Vowel\" tint=1>");
    EXPECT_EQ(Alphabet::AddFormattingTags("<open><close><consonant>"),
              "<sprite name=\"Open Syllable\" tint=1><sprite name=\"Close Syllable\" tint=1>"
              "<sprite name=\"Consonant\" tint=1>");
}

} // namespace
} // namespace tg
