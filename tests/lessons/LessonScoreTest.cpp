/*
 * Checks the arithmetic behind a lesson's result: experience, coins, percent, clock text, grade
 * dots and counted seconds. Plain numbers go into the static functions of LessonScore, so the
 * tests need neither a scene nor a profile.
 */
#include "lessons/LessonScore.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

// Fixed, so the cases do not depend on the machine's clock.
constexpr std::int64_t Now = 1'800'000'000;

TEST(LessonScoreTest, ExperienceGrowsOverHalfAnHourInSinglePrecision) {
    struct Case {
        std::int64_t lastTimestamp;
        std::int64_t expected;
    } cases[] = {
        {0, 50},              // never done: full, and not 51 as in double precision
        {Now - 30 * 60, 50},
        {Now - 10 * 60, 7},
        {Now, 0},
        {Now + 600, 50},      // stored ahead of the clock: counts as long ago
    };
    for (const Case& c : cases)
        EXPECT_EQ(LessonScore::ExpPoints(5, Now, c.lastTimestamp, 10), c.expected) << c.lastTimestamp;
}

// An index past the table is held at 80 and a negative one gives 0.
TEST(LessonScoreTest, FibonacciTableEndsAtEighty) {
    EXPECT_EQ(LessonScore::GetFib(81), 23416728348467685);
    EXPECT_EQ(LessonScore::GetFib(80), 23416728348467685);
    EXPECT_EQ(LessonScore::GetFib(5), 5);
    EXPECT_EQ(LessonScore::GetFib(-3), 0);
}

// 13 repeats give 60 - 3 * 13 = 21; 14 would give 18, so the minimum of 20 holds.
TEST(LessonScoreTest, CoinsFallByThreePerRepeatDownToTheMinimum) {
    const std::pair<int, int> cases[] = {{0, 60}, {1, 57}, {13, 21}, {14, 20}, {40, 20}};
    for (const auto& [count, coins] : cases) EXPECT_EQ(LessonScore::Coins(20, 60, 3, count), coins) << count;
}

// 5 of 8 is 62.5 and goes to the even 62; a total of zero gives 0 instead of dividing.
TEST(LessonScoreTest, PercentRoundsHalfToEvenAndMayBeNegative) {
    EXPECT_EQ(LessonScore::Percent(5, 8), 62);
    EXPECT_EQ(LessonScore::Percent(4 - 6, 4), -50);
    EXPECT_EQ(LessonScore::Percent(10, 32), 31);
    EXPECT_EQ(LessonScore::Percent(3, 0), 0);
}

// Whole hours drop out: 86465 s is 24 hours and 65 s.
TEST(LessonScoreTest, TheClockTextIsMinutesAndSecondsOfTheHour) {
    for (const auto& [seconds, text] :
         {std::pair<std::int64_t, const char*>{0, "00:00"}, {75, "01:15"}, {3599, "59:59"}, {3605, "00:05"}, {86465, "01:05"}})
        EXPECT_EQ(LessonScore::ClockText(seconds), text) << seconds;
}

// 33 * 3 = 99 misses the first hundred, 34 * 3 = 102 reaches it.
TEST(LessonScoreTest, GradeDotsAreWholeThirdsOfTheHundred) {
    for (const auto& [percent, dots] : {std::pair{0, 0}, {33, 0}, {34, 1}, {66, 1}, {67, 2}, {99, 2}, {100, 3}})
        EXPECT_EQ(LessonScore::GradeDots(percent), dots) << percent;
}

// Fractions round up, 12.2 to 13, and 10 - 25 is held at 0.
TEST(LessonScoreTest, PausesLongerThanTheAnswersGiveNoTime) {
    EXPECT_EQ(LessonScore::Seconds(12.2f, 0), 13);
    EXPECT_EQ(LessonScore::Seconds(70, 60), 10);
    EXPECT_EQ(LessonScore::Seconds(10, 25), 0);
}

} // namespace
} // namespace tg
