#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace tg {
namespace {

TEST(ClockTest, KnownDatesAsTicksAndBack) {
    struct Case {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
        int dayOfWeek;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1},                             // Monday
        {1970, 1, 1, 0, 0, 0, ticks::UnixEpoch, 4},           // Thursday
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000, 6},    // Saturday
        {2024, 2, 29, 13, 45, 30, 638'448'111'300'000'000, 4}, // a leap day
        {2040, 1, 1, 0, 0, 0, 643'445'856'000'000'000, 0},    // past 2038
        {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(ticks::FromDate(c.year, c.month, c.day, c.hour, c.minute, c.second), c.ticks);
        const ticks::DateParts d = ticks::ToDate(c.ticks + 123 * ticks::PerMillisecond + 4567);
        EXPECT_EQ(d.year, c.year);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
        EXPECT_EQ(d.hour, c.hour);
        EXPECT_EQ(d.minute, c.minute);
        EXPECT_EQ(d.second, c.second);
        EXPECT_EQ(d.millisecond, 123);
        EXPECT_EQ(d.dayOfWeek, c.dayOfWeek);
    }
}

TEST(ClockTest, EveryDayRoundTripsUnderTheLeapYearRules) {
    const struct {
        int year, days;
    } cases[] = {{1900, 365}, {2000, 366}, {2023, 365}, {2024, 366}, {2100, 365}};
    for (const auto& c : cases) {
        int count = 0;
        int weekday = ticks::ToDate(ticks::FromDate(c.year, 1, 1)).dayOfWeek;
        for (std::int64_t t = ticks::FromDate(c.year, 1, 1); ticks::ToDate(t).year == c.year; t += ticks::PerDay) {
            const ticks::DateParts d = ticks::ToDate(t);
            ASSERT_EQ(ticks::FromDate(d.year, d.month, d.day), t) << c.year << " day " << count;
            ASSERT_EQ(d.dayOfWeek, weekday) << c.year << " day " << count;
            weekday = (weekday + 1) % 7;
            ++count;
        }
        EXPECT_EQ(count, c.days) << c.year;
    }
}

TEST(ClockTest, UnixSecondsCutTheFractionTowardThePast) {
    const struct {
        std::int64_t ticks;
        std::int64_t seconds;
    } cases[] = {
        {ticks::UnixEpoch, 0},
        {ticks::UnixEpoch + ticks::PerSecond - 1, 0},
        {ticks::UnixEpoch - 1, -1},
        {ticks::UnixEpoch - ticks::PerSecond, -1},
        {ticks::UnixEpoch - ticks::PerSecond - 1, -2},
        {ticks::FromDate(2040, 1, 1), 2'208'988'800}, // beyond 32 bits
        {0, -62'135'596'800},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ticks::ToUnixSeconds(c.ticks), c.seconds) << c.ticks;
        EXPECT_LE(ticks::FromUnixSeconds(c.seconds), c.ticks);
        EXPECT_GT(ticks::FromUnixSeconds(c.seconds + 1), c.ticks);
    }
}

// Seconds typed as decimals must give their exact ticks: 0.41 s is 4'100'000
// ticks, although 0.41 * 1e7 is 4099999.9999999995 in doubles.
TEST(ClockTest, SecondsConvertToTheNearestTick) {
    const struct {
        double seconds;
        std::int64_t ticks;
    } cases[] = {
        {0.41, 4'100'000}, {1.14, 11'400'000}, {-0.57, -5'700'000}, {1.0 / 60, 166'667}, {0, 0}, {86400, ticks::PerDay},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ticks::FromSeconds(c.seconds), c.ticks) << c.seconds;
        EXPECT_EQ(ticks::FromSeconds(ticks::ToSeconds(c.ticks)), c.ticks) << c.seconds;
    }
}

TEST(ClockTest, FakeClockMovesOnlyWhenTold) {
    auto fake = std::make_shared<FakeClock>(ticks::FromDate(2026, 3, 1, 12), 9 * ticks::PerHour);
    Clock::Set(fake);
    EXPECT_EQ(Clock::UtcTicks(), ticks::FromDate(2026, 3, 1, 12));
    EXPECT_EQ(Clock::LocalTicks(), ticks::FromDate(2026, 3, 1, 21));
    for (int frame = 0; frame < 60; ++frame) fake->AdvanceSeconds(1.0 / 60);
    EXPECT_EQ(Clock::UnixSeconds(), ticks::ToUnixSeconds(ticks::FromDate(2026, 3, 1, 12, 0, 1)));
    fake->SetUtcTicks(ticks::FromDate(2020, 1, 1)); // the device clock was set back
    fake->SetLocalOffset(-5 * ticks::PerHour);
    EXPECT_EQ(Clock::LocalTicks(), ticks::FromDate(2019, 12, 31, 19));

    Clock::Set(nullptr);
    EXPECT_GT(Clock::UtcTicks(), ticks::FromDate(2024, 1, 1));
    EXPECT_LT(std::abs(Clock::LocalTicks() - Clock::UtcTicks()), 15 * ticks::PerHour);
}

} // namespace
} // namespace tg
