#include "trainers/alphabet/AlphabetExercise.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "trainers/alphabet/ProgressLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tg {
namespace {

using Result = AlphabetExercise::ChallengeResult;
using ::testing::ElementsAre;

class AlphabetExerciseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Set(std::make_shared<FakeClock>());
        Random::Seed(3);
    }
    void TearDown() override { Clock::Set(nullptr); }

    // Asks every position; `grade` decides each answer. Gives the positions in
    // the order asked.
    std::vector<int> Run(AlphabetExercise& exercise, const std::function<Result(int position, int asked)>& grade) {
        std::vector<int> asked;
        while (const auto position = exercise.Next()) {
            const int times = static_cast<int>(std::count(asked.begin(), asked.end(), *position));
            asked.push_back(*position);
            exercise.Complete(grade(*position, times), "1_" + std::to_string(*position), progress);
            if (asked.size() > 200) break;
        }
        return asked;
    }

    ProgressLogger progress;
};

TEST_F(AlphabetExerciseTest, StarsCountFirstGradedAnswersOnly) {
    for (const auto& [rightFirst, stars] : {std::pair{15, 3}, {14, 2}, {12, 2}, {5, 1}, {4, 0}}) {
        AlphabetExercise exercise(15);
        Run(exercise, [&](int position, int asked) {
            if (asked > 0) return Result::Correct;
            // Help and time-outs neither count nor spend the first graded answer.
            if (position == 0) return Result::Help;
            return position < rightFirst ? Result::Correct : Result::Wrong;
        });
        EXPECT_EQ(exercise.correctAnswerCount(), rightFirst);
        EXPECT_EQ(exercise.Stars(), stars) << rightFirst;
        EXPECT_EQ(exercise.correctAnswerCount() + exercise.wrongAnswerCount(), 15) << rightFirst;
    }
    EXPECT_EQ(AlphabetExercise(0).Stars(), 0);
    EXPECT_FALSE(AlphabetExercise(0).Next());
}

TEST_F(AlphabetExerciseTest, RepeatedPositionsComeBackOnceThreeWaitButNotStraightAfterThemselves) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Random::Seed(seed);
        AlphabetExercise exercise(6);
        const auto asked = Run(exercise, [](int position, int times) {
            return position < 4 && times == 0 ? Result::Wrong : Result::Correct;
        });
        // 0..3 wrong: after the third, one of them is asked before position 4.
        ASSERT_GE(asked.size(), 10u);
        EXPECT_THAT(std::vector<int>(asked.begin(), asked.begin() + 3), ElementsAre(0, 1, 2));
        EXPECT_NE(asked[3], 3);
        EXPECT_LT(asked[3], 3);
        for (std::size_t i = 1; i < asked.size(); ++i)
            if (asked[i] == asked[i - 1]) ADD_FAILURE() << "position " << asked[i] << " asked twice in a row";
        EXPECT_EQ(asked.size(), 10u);
    }
}

TEST_F(AlphabetExerciseTest, WhatEachResultRecords) {
    AlphabetExercise exercise(4);
    const Result results[] = {Result::Preview, Result::Timeout, Result::Help, Result::Wrong};
    for (const Result result : results) {
        exercise.Next();
        exercise.Complete(result, "1_" + std::to_string(exercise.activeChallengeLetterIndex()), progress);
    }
    EXPECT_EQ(progress.GetLevel("1_0"), 1); // a preview leaves level 0
    EXPECT_EQ(progress.GetLevel("1_1"), 0);
    EXPECT_EQ(progress.GetLevel("1_2"), 0);
    EXPECT_EQ(exercise.correctAnswerCount(), 0);
    EXPECT_EQ(exercise.wrongAnswerCount(), 1);
    // All four wait for repetition; none is done.
    int more = 0;
    while (exercise.Next() && more < 10) {
        exercise.Complete(Result::Correct, "x", progress);
        ++more;
    }
    EXPECT_EQ(more, 4);
}

TEST_F(AlphabetExerciseTest, SmartShuffleSpreadsEqualLetters) {
    std::vector<std::string> list;
    for (const char* id : {"1_1", "1_2", "1_3", "1_4", "1_5"})
        for (int i = 0; i < 3; ++i) list.emplace_back(id);
    auto sorted = list;
    AlphabetExercise::SmartShuffle(list);
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_NE(list[i], list[i - 1]) << i;
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, sorted);

    std::vector<std::string> unavoidable{"a", "a", "b"};
    AlphabetExercise::SmartShuffle(unavoidable);
    EXPECT_THAT(unavoidable, ElementsAre("a", "b", "a"));
}

TEST_F(AlphabetExerciseTest, LevelTables) {
    const int timeouts[] = {20, 20, 20, 15, 15, 10, 10, 5, 5};
    const int tiles[] = {1, 2, 3, 4, 5, 6, 6, 6, 6};
    for (int level = 0; level <= 8; ++level) {
        EXPECT_EQ(AlphabetExercise::LevelToTimeout(level), timeouts[level]) << level;
        EXPECT_EQ(AlphabetExercise::LevelToAnswerCount(level), tiles[level]) << level;
    }
}

} // namespace
} // namespace tg
