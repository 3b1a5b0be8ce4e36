/*
 * Feeds the usage record a fake clock and checks how gaps between taps turn into active seconds,
 * sessions and days. A record takes its first date when it is constructed, so the clock has to be
 * set before that. Each LogSession() then measures from the last interaction and moves that date
 * on.
 */
#include "shell/ads/UsageStats.h"

#include "platform/core/Clock.h"
#include "platform/core/Json.h"

#include <gtest/gtest.h>

#include <memory>

namespace tg::AdSystem {
namespace {

class UsageStatsTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::Set(clock); }
    void TearDown() override { Clock::Set(nullptr); }

    // Two minutes before midnight, so a test can cross into the next day with short gaps.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(ticks::FromDate(2026, 3, 10, 23, 58));
};

TEST_F(UsageStatsTest, ATapCountsTheGapAsUseOnlyBelowThirtySecondsAndANewPeriodFromThirtyMinutes) {
    struct Case {
        double gapSeconds;
        float activeSec;
        int sessionCount;
    };
    // 29 seconds count as use, 31 count as nothing, and 1800 open a second session without adding
    // use. Negative gaps stand for a clock set back: they add no time and no session.
    for (const Case c : {Case{29, 29, 1}, {31, 0, 1}, {30 * 60, 0, 2}, {0, 0, 1}, {-5, 0, 1}, {-3600, 0, 1}}) {
        SCOPED_TRACE(c.gapSeconds);
        // At noon none of the gaps reaches another date, so the day count stays 1.
        clock->SetUtcTicks(ticks::FromDate(2026, 3, 10, 12));
        UsageStats stats;
        clock->AdvanceSeconds(c.gapSeconds);
        stats.LogSession();
        EXPECT_FLOAT_EQ(stats.activeSec(), c.activeSec);
        EXPECT_FLOAT_EQ(stats.secSinceLastAd(), c.activeSec);
        EXPECT_EQ(stats.sessionCount(), c.sessionCount);
        EXPECT_EQ(stats.dayCount(), 1);
        // The last date follows the clock backwards too, so the next gap is measured from the new
        // time.
        EXPECT_EQ(stats.lastInteractionDate(), Clock::LocalTicks());
    }
}

TEST_F(UsageStatsTest, TheFirstTapAfterMidnightCountsADayEvenAMinuteAfterTheLast) {
    UsageStats stats;
    clock->AdvanceSeconds(60);
    stats.LogSession();
    EXPECT_EQ(stats.dayCount(), 1);
    clock->AdvanceSeconds(60); // 00:00 of the 11th
    stats.LogSession();
    EXPECT_EQ(stats.dayCount(), 2);
    // Days follow the calendar date and sessions the length of the gap, so a gap of one minute can
    // add a day without adding a session.
    EXPECT_EQ(stats.sessionCount(), 1);
}

TEST_F(UsageStatsTest, DatesAreLocalTextsAndAnUnreadableLastDateCountsAsLongPast) {
    clock->SetLocalOffset(2 * ticks::PerHour);
    UsageStats stats;
    // 23:58 plus the offset of two hours is 01:58 on the 11th.
    EXPECT_EQ(Json::ToJson(stats)["_firstOpenDate"], "2026-03-11 01:58:00");
    Json::Value stored = Json::ToJson(stats);
    stored["_lastInteractionDate"] = "yesterday";
    UsageStats read;
    ASSERT_TRUE(Json::FromJson(stored, read));
    read.LogSession();
    // The bad text does not make the read fail. It acts as a very long gap: one more session, one
    // more day and no active time.
    EXPECT_EQ(read.sessionCount(), 2);
    EXPECT_EQ(read.dayCount(), 2);
    EXPECT_FLOAT_EQ(read.activeSec(), 0);
    EXPECT_EQ(Json::ToJson(read)["_lastInteractionDate"], "2026-03-11 01:58:00");
}

TEST_F(UsageStatsTest, AWatchedVideoIsCountedAndClearsWhatHappenedSinceTheLastOne) {
    UsageStats stats;
    stats.LogTopicComplete();
    stats.LogTopicComplete();
    stats.LogGameComplete();
    clock->AdvanceSeconds(10);
    stats.LogSession();
    stats.LogAdWatch("unit-a");
    stats.LogAdWatch("unit-b");
    EXPECT_EQ(stats.adCount(), 2);
    EXPECT_EQ(stats.adWatched(), (std::vector<std::string>{"unit-a", "unit-b"}));
    EXPECT_EQ(stats.topicsCompleteSinceLastAd(), 0);
    EXPECT_EQ(stats.gameCompleteSinceLastAd(), 0);
    EXPECT_EQ(stats.secSinceLastAd(), 0);
    // The total keeps its 10 seconds; only the figures counted since the last ad start over.
    EXPECT_FLOAT_EQ(stats.activeSec(), 10);
}

} // namespace
} // namespace tg::AdSystem
