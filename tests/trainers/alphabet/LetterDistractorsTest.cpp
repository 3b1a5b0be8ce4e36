#include "trainers/alphabet/LetterDistractors.h"

#include "platform/core/Random.h"
#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tg {
namespace {

// Lesson 3 comes first in the file but is the latest; lesson 1 holds two
// letters named alike and one named like 2_1.
const Alphabet kAlphabet = Alphabet::Parse(R"({"lesson_list":[
  {"id":"3","index":3,"letter_list":[{"id":"3_1","name":"x1"},{"id":"3_2","name":"x2"},{"id":"3_3","name":"x3"},
                                     {"id":"3_4","name":"x4"},{"id":"3_5","name":"x5"},{"id":"3_6","name":"x6"}]},
  {"id":"1","index":1,"letter_list":[{"id":"1_1","name":"a"},{"id":"1_2","name":"b"},{"id":"1_3","name":"b"},
                                     {"id":"1_4","name":"s"}]},
  {"id":"2","index":2,"letter_list":[{"id":"2_1","name":"s"},{"id":"2_2","name":"t"},{"id":"2_3","name":"u"}]}]})");

struct Picked {
    int sameLesson = 0, earlier = 0;
    std::set<std::string> names;
    std::size_t size = 0;
};

Picked Pick(const std::string& letterId, int count) {
    Picked picked;
    const auto list = LetterDistractors::GetRandomLetterList(kAlphabet, letterId, count);
    picked.size = list.size();
    for (const auto& letter : list) {
        const bool same = letter.id.substr(0, letter.id.find('_')) == letterId.substr(0, letterId.find('_'));
        (same ? picked.sameLesson : picked.earlier)++;
        picked.names.insert(letter.name);
        EXPECT_NE(letter.id, letterId);
    }
    EXPECT_EQ(picked.names.size(), picked.size) << "two answers share a name";
    return picked;
}

TEST(LetterDistractorsTest, BudgetsBetweenOwnAndEarlierLessons) {
    struct Case {
        const char* letter;
        int count, sameLesson, earlier;
    } cases[] = {
        {"2_1", 5, 2, 2},  // short own lesson: earlier ones fill in, but 1_4 is named like 2_1
                           // and 1_2, 1_3 alike: the budget of 3 finds two
        {"3_1", 5, 3, 2},  // own lesson gives three, earlier the rest
        {"3_1", 2, 2, 0},
        {"1_1", 5, 2, 0},  // first lesson: 1_2 and 1_3 share a name, one is taken
        {"1_1", 0, 0, 0},
    };
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        for (const Case& c : cases) {
            const Picked picked = Pick(c.letter, c.count);
            EXPECT_EQ(picked.sameLesson, c.sameLesson) << c.letter << " " << c.count;
            EXPECT_EQ(picked.earlier, c.earlier) << c.letter << " " << c.count;
            EXPECT_FALSE(picked.names.count(kAlphabet.GetLetterById(c.letter)->name)) << c.letter;
        }
    }
}

TEST(LetterDistractorsTest, UnknownLessonGivesNone) {
    LogCapture log;
    EXPECT_TRUE(LetterDistractors::GetRandomLetterList(kAlphabet, "9_1", 5).empty());
    EXPECT_THAT(log.lines, ::testing::ElementsAre("Alphabet:GetLessonById(9) lesson does not exist"));
}

} // namespace
} // namespace tg
