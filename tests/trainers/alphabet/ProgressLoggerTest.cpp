/*
 * Checks the rules by which a letter's level rises, falls and comes up for repetition, and the
 * JSON these records are stored as. The tests run on a fake clock that they move only through
 * Minutes, so the one-minute guard and the repeat intervals can be hit exactly. A record holds two
 * pairs that change by different rules: level with levelupTime, and repeatLevel with repeatTime.
 */
#include "trainers/alphabet/ProgressLogger.h"

#include "platform/core/Clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace tg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ProgressLoggerTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::Set(clock); }
    // Takes the fake clock out of the shared Clock, so later tests don't run on it.
    void TearDown() override { Clock::Set(nullptr); }
    void Minutes(double m) { clock->AdvanceSeconds(m * 60); }
    std::int64_t Now() const { return Clock::UnixSeconds(); }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    ProgressLogger logger;
};

TEST_F(ProgressLoggerTest, EmptyOrBrokenTextGivesAnEmptyStoreThatAddsDefaults) {
    for (const char* text : {"", "{not json", "[1,2]", R"({"list":7})"}) {
        // Loads a valid record first, so a failed parse that left old data in place would show.
        logger.FromJson(R"({"list":[{"id":"x"}]})");
        logger.FromJson(text);
        EXPECT_THAT(logger.progressList(), IsEmpty()) << text;
    }
    // Reading an unknown letter adds its default record, which then appears in the stored text.
    EXPECT_EQ(logger.GetLevel("1_1"), 0);
    EXPECT_EQ(logger.ToJson(), R"({"list":[{"id":"1_1","level":0,"levelupTime":0,"repeatLevel":1,"repeatTime":0}]})");
}

TEST_F(ProgressLoggerTest, FirstRightAnswerStoredByteForByte) {
    logger.LogCorrectAnswer("1_1");
    const std::string expected = R"({"list":[{"id":"1_1","level":1,"levelupTime":)" + std::to_string(Now()) +
                                 R"(,"repeatLevel":2,"repeatTime":)" + std::to_string(Now()) + "}]}";
    EXPECT_EQ(logger.ToJson(), expected);
    ProgressLogger reread;
    reread.FromJson(expected);
    EXPECT_EQ(reread.ToJson(), expected);
}

TEST_F(ProgressLoggerTest, RisesAtMostOnceAMinuteAndAWrongAnswerSoonAfterKeepsTheLevel) {
    logger.LogCorrectAnswer("a");
    Minutes(0.5);
    logger.LogCorrectAnswer("a");
    EXPECT_EQ(logger.GetLevel("a"), 1);
    logger.LogWrongAnswer("a");
    const auto& progress = logger.GetProgressOrDefault("a");
    EXPECT_EQ(progress.level, 1);
    EXPECT_EQ(progress.repeatLevel, 2); // raised twice (level 1 is due at once), lowered once
    EXPECT_EQ(progress.repeatTime, Now());
    // 0.5 and 0.6 make 1.1 minutes since the level last rose, so it may rise again; the answers in
    // between don't restart the wait.
    Minutes(0.6);
    logger.LogCorrectAnswer("a");
    EXPECT_EQ(logger.GetLevel("a"), 2);
}

TEST_F(ProgressLoggerTest, WrongAnswerAfterAMinuteCostsTheLevelsPenalty) {
    // The level falls by its penalty but not below 0: 5 loses 3 and gives 2, while 0 stays 0. The
    // 61 seconds used below are just past the minute that protects a new level.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {5, 2}, {7, 4}, {0, 0}};
    for (const auto& [level, after] : cases) {
        auto& progress = logger.GetProgressOrDefault("a");
        progress.level = level;
        progress.levelupTime = Now() - 61;
        logger.LogWrongAnswer("a");
        EXPECT_EQ(logger.GetLevel("a"), after) << level;
    }
}

TEST_F(ProgressLoggerTest, LevelTables) {
    // Intervals are minutes, 1440 being a day. Levels beyond the ends behave like the nearest one:
    // -1 like 0, 40 like 7.
    for (const auto& [level, penalty, interval] :
         {std::tuple{-1, 1, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 15}, {3, 2, 60}, {6, 3, 1440}, {7, 3, 1440}, {40, 3, 1440}}) {
        EXPECT_EQ(ProgressLogger::LevelToPenalty(level), penalty) << level;
        EXPECT_EQ(ProgressLogger::LevelToInterval(level), interval) << level;
    }
}

TEST_F(ProgressLoggerTest, GetLevelNormalized) {
    for (const auto& [level, share] : {std::pair{0, 0.0f}, {3, 3.0f / 7}, {7, 1.0f}, {9, 1.0f}}) {
        logger.GetProgressOrDefault("a").level = level;
        EXPECT_FLOAT_EQ(logger.GetLevelNormalized("a"), share) << level;
    }
}

TEST_F(ProgressLoggerTest, DueLettersInStoredOrderAfterTheirInterval) {
    logger.GetProgressOrDefault("never"); // level 0 is never due
    auto& three = logger.GetProgressOrDefault("three");
    three.level = 3;
    three.repeatTime = Now();
    auto& one = logger.GetProgressOrDefault("one");
    one.level = 1;
    one.repeatTime = Now();
    EXPECT_THAT(logger.GetToRepeat(), ElementsAre("one"));
    Minutes(59.9);
    EXPECT_THAT(logger.GetToRepeat(), ElementsAre("one"));
    // At exactly 60 minutes level 3 is due. It is listed before the letter that was due earlier,
    // because stored order counts.
    Minutes(0.1);
    EXPECT_THAT(logger.GetToRepeat(), ElementsAre("three", "one"));
}

TEST_F(ProgressLoggerTest, FutureStampsCountAsLongPast) {
    // A stamp an hour ahead must not block a letter: it is due, a right answer lifts it from 3 to
    // 4, and a wrong one takes the full penalty, 5 to 2.
    const std::int64_t future = Now() + 3600;
    auto& progress = logger.GetProgressOrDefault("a");
    progress.level = 3;
    progress.levelupTime = future;
    progress.repeatTime = future;
    EXPECT_THAT(logger.GetToRepeat(), ElementsAre("a"));
    logger.LogCorrectAnswer("a");
    EXPECT_EQ(logger.GetLevel("a"), 4);
    EXPECT_EQ(logger.GetProgressOrDefault("a").repeatTime, Now());

    auto& other = logger.GetProgressOrDefault("b");
    other.level = 5;
    other.levelupTime = future;
    logger.LogWrongAnswer("b");
    EXPECT_EQ(logger.GetLevel("b"), 2);
}

TEST_F(ProgressLoggerTest, ResetLevelRemovesOnlyThatLetter) {
    logger.LogCorrectAnswer("a");
    logger.LogCorrectAnswer("b");
    // The record is removed, not set to 0, and an unknown id is ignored.
    logger.ResetLevel("a");
    logger.ResetLevel("missing");
    ASSERT_EQ(logger.progressList().size(), 1u);
    EXPECT_EQ(logger.progressList()[0].id, "b");
}

} // namespace
} // namespace tg
