#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace tg {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(RoundingTest, HalfEvenForComputations) {
    const struct {
        double value, rounded;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, -0.0}, {-1.5, -2}, {-2.5, -2}, {2.4999999, 2}, {1e300, 1e300}};
    for (const auto& c : cases) {
        EXPECT_EQ(Rounding::RoundHalfEven(c.value), c.rounded) << c.value;
        EXPECT_EQ(Rounding::RoundHalfEven(static_cast<float>(c.value)), static_cast<float>(c.rounded)) << c.value;
    }
    EXPECT_TRUE(std::signbit(Rounding::RoundHalfEven(-0.5)));

    using Limits = std::numeric_limits<std::int64_t>;
    const struct {
        double value;
        std::int64_t rounded;
    } ints[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {638400000000000000.0, 638400000000000000},
                {NaN, 0}, {1e19, Limits::max()}, {-1e19, Limits::min()}, {-9223372036854775808.0, Limits::min()}};
    for (const auto& c : ints) EXPECT_EQ(Rounding::RoundToInt(c.value), c.rounded) << c.value;
}

TEST(RoundingTest, HalfAwayFromZeroOnTheDecimalAPersonTyped) {
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {0.125, 2, 0.13},  {2.675, 2, 2.68},   {1.005, 2, 1.01},    {-0.125, 2, -0.13}, {2.5, 0, 3},
        {-2.5, 0, -3},     {0.5, 0, 1},        {9.995, 2, 10},      {0.0004, 2, 0},     {0.0005, 3, 0.001},
        {1250, -2, 1300},  {1234.5678, -2, 1200}, {49, -2, 0},      {123.456, 5, 123.456}, {0, 2, 0},
        {1e300, 2, 1e300}, {2.345e-10, 12, 2.35e-10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rounding::RoundHalfAwayFromZero(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
    EXPECT_TRUE(std::isnan(Rounding::RoundHalfAwayFromZero(NaN, 2)));
}

struct Streamable {
    int n;
    friend std::ostream& operator<<(std::ostream& out, const Streamable& s) { return out << "S" << s.n; }
};

TEST(FormatTest, StrFillsPositionalPlaceholders) {
    EXPECT_EQ(Format::Str("There are {0} of {1}", 3, "words"), "There are 3 of words");
    EXPECT_EQ(Format::Str("{1}{0}{1}", 'a', std::string("b")), "bab");
    EXPECT_EQ(Format::Str("{{0}} is {0}; {{ and }}", 5), "{0} is 5; { and }");
    EXPECT_EQ(Format::Str("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten");
    // Anything that is not a placeholder with an argument stays as written.
    for (const char* kept : {"{2} {0", "{}", "{x}", "{-1}", "{0:0.0}", "}", "{ 0}", "{99999999999999999999}"})
        EXPECT_EQ(Format::Str(kept, 1, 2), kept);
}

TEST(FormatTest, StrWritesArgumentsInTheInvariantCulture) {
    const struct {
        std::string text, expected;
    } cases[] = {
        {Format::Str("{0}", 0.1f), "0.1"},
        {Format::Str("{0}", 0.1), "0.1"},
        {Format::Str("{0}", 1.0 / 3), "0.3333333333333333"},
        {Format::Str("{0}", 2.5e-7f), "2.5e-07"},
        {Format::Str("{0}", 1234567.0), "1234567"},
        {Format::Str("{0}", -0.0), "-0"},
        {Format::Str("{0} {1}", NaN, -std::numeric_limits<float>::infinity()), "NaN -Infinity"},
        {Format::Str("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format::Str("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Format::Str("{0}/{1}", true, false), "True/False"},
        {Format::Str("{0}", std::string_view("view")), "view"},
        {Format::Str("{0}", Streamable{4}), "S4"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(FormatTest, NumberPatterns) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1.25, "0.#", "1.3"},          {1.0, "0.#", "1"},            {1.04, "0.#", "1"},
        {0.0, "0.#", "0"},             {-1.25, "0.#", "-1.3"},       {-0.04, "0.#", "0"},
        {9.96, "0.#", "10"},           {99.95, "0.0", "100.0"},      {1234.5, "###.##", "1234.5"},
        {0.126, "###.##", ".13"},      {0.0, "###.##", ""},          {2.675, "0.00", "2.68"},
        {1.0, "0.00", "1.00"},         {0.005, "0.00", "0.01"},      {1.5, "0.0#", "1.5"},
        {1.256, "0.0#", "1.26"},       {1234567, "#,##0", "1,234,567"}, {123, "#,##0", "123"},
        {0, "#,##0", "0"},             {-1234.5, "#,##0", "-1,235"}, {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234.5, "#,#", "1,235"},      {12, "#,##0.##", "12"},       {5, "00", "05"},
        {5, "000.0", "005.0"},         {1234, "00-00", "12-34"},     {123456, "00-00", "1234-56"},
        {12.5, "0 'pts'", "13 pts"},   {7, "\"#\"0", "#7"},          {7, "\\#0", "#7"},
        {3, "'a.b' 0.0", "a.b 3.0"},   {0.5, ".00", ".50"},          {1.5, ".00", "1.50"},
        {1e15, "0", "1000000000000000"}, {0.000123, "0.0000", "0.0001"}, {NaN, "0.0", "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Number(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(FormatTest, DatePatterns) {
    const std::int64_t t = ticks::FromDate(2026, 3, 5, 7, 8, 9) + 123 * ticks::PerMillisecond + 4567;
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yyyy-MM-dd", "2026-03-05"},   {"HH-mm-ss", "07-08-09"},   {"d.M.yy H:m:s", "5.3.26 7:8:9"},
        {"y", "26"},                    {"fff", "123"},             {"fffffff", "1234567"},
        {"ss.f", "09.1"},               {"'Today is' yyyy", "Today is 2026"}, {"yyyy'-'MM\"d\"", "2026-03d"},
        {"\\y\\e\\a\\r yyyy", "year 2026"}, {"MMM ddd", "Mar Thu"}, {"MMMM", "March"},
        {"dd MMM, yyyy hh:mm tt", "05 Mar, 2026 07:08 AM"}, {"MMMMM ddd'd'", "MMMMM Thud"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Date(t, c.pattern), c.text) << c.pattern;
    EXPECT_EQ(Format::Date(0, "yyyy-MM-dd HH:mm:ss.fff"), "0001-01-01 00:00:00.000");
    EXPECT_EQ(Format::Date(ticks::FromDate(2040, 12, 31, 23, 59, 59), "yyyyMMddHHmmss"), "20401231235959");
}

TEST(FormatTest, TwelveHourClockAndNamesOfACulture) {
    const struct {
        int hour;
        const char* text;
    } hours[] = {{0, "12:30 AM"}, {11, "11:30 AM"}, {12, "12:30 PM"}, {19, "07:30 PM"}};
    for (const auto& c : hours) EXPECT_EQ(Format::Date(ticks::FromDate(2026, 3, 5, c.hour, 30, 0), "hh:mm tt"), c.text);
    EXPECT_EQ(Format::Date(ticks::FromDate(2026, 3, 5, 19, 30, 0), "h"), "7");
    // Names come from the culture asked for, and the invariant ones come back after it.
    const std::int64_t march = ticks::FromDate(2026, 3, 5, 7, 8, 9);
    EXPECT_EQ(Format::Date(march, "MMMM", "de_DE"), "M\u00e4rz");
    EXPECT_EQ(Format::Date(march, "MMMM", "ru"), "\u043c\u0430\u0440\u0442\u0430");
    EXPECT_EQ(Format::Date(march, "MMMM"), "March");
}

TEST(FormatTest, ParseTakesOnlyAWholeInvariantNumber) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } doubles[] = {
        {"1.5", true, 1.5},   {"-2e3", true, -2000}, {"+3.25", true, 3.25}, {"0", true, 0},   {".5", true, 0.5},
        {"1,5", false, 0},    {"1.5x", false, 0},    {"", false, 0},        {" 1", false, 0}, {"1 ", false, 0},
        {"+", false, 0},      {"+-1", false, 0},     {"nan", false, 0},     {"inf", false, 0}, {"1e400", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& c : doubles) {
        double out = -7;
        EXPECT_EQ(Format::ParseDouble(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : -7) << c.text;
    }
    const struct {
        const char* text;
        bool ok;
        std::int64_t value;
    } ints[] = {
        {"42", true, 42},   {"-9223372036854775808", true, std::numeric_limits<std::int64_t>::min()},
        {"+7", true, 7},    {"638400000000000000", true, 638400000000000000},
        {"9223372036854775808", false, 0}, {"7.0", false, 0}, {"0x10", false, 0}, {"", false, 0}, {"1e3", false, 0},
    };
    for (const auto& c : ints) {
        std::int64_t out = -7;
        EXPECT_EQ(Format::ParseInt64(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : -7) << c.text;
    }
}

// Shares come as float answer ratios and double means; the shown number must
// not pick up their binary noise.
TEST(FormatTest, ASharePercentIsTheCeilingOfTheProductRoundedToFourDecimals) {
    const struct {
        double share;
        int percent;
    } cases[] = {
        {1.f / 5, 20}, {2.f / 5, 40}, {3.f / 5, 60}, {4.f / 5, 80}, {1.f / 3, 34}, {2.f / 3, 67},
        {1.0 / 5, 20}, {3.0 / 5, 60}, {150.0 / 1000, 15}, {0.5, 50}, {0, 0}, {1, 100}, {1e-7, 0}, {1e-5, 1},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Percent(c.share), c.percent) << c.share;
}

} // namespace
} // namespace tg

namespace tg {
TEST(FormatParseDateTest, AFixedWidthDateReadsBackAsItsTicksAndAnythingElseIsRefused) {
    constexpr std::string_view pattern = "yyyy-MM-dd HH:mm:ss";
    std::int64_t t = 0;
    ASSERT_TRUE(Format::ParseDate("2026-03-10 23:58:07", pattern, t));
    EXPECT_EQ(t, ticks::FromDate(2026, 3, 10, 23, 58, 7));
    EXPECT_EQ(Format::Date(t, pattern), "2026-03-10 23:58:07");
    for (std::string_view bad : {"2026-02-31 10:00:00", "2026-13-01 10:00:00", "2026-03-10 24:00:00",
                                 "2026-03-10T10:00:00", "2026-3-10 10:00:00", "2026-03-10 10:00:00 ", "", "yesterday"}) {
        SCOPED_TRACE(bad);
        std::int64_t out = 42;
        EXPECT_FALSE(Format::ParseDate(bad, pattern, out));
        EXPECT_EQ(out, 42);
    }
}

} // namespace tg

namespace tg {
TEST(FormatCultureTest, ADateTimeInACulturesDefaultFormAndSpansAsDaysHoursMinutesSeconds) {
    const std::int64_t t = ticks::FromDate(2027, 1, 2, 19, 0, 5);
    EXPECT_EQ(Format::CultureDateTime(t, "en_US"), "1/2/2027 7:00:05 PM");
    EXPECT_EQ(Format::CultureDateTime(t, "de_DE"), "2.1.2027 19:00:05");
    EXPECT_EQ(Format::CultureDateTime(t, "ja_JP"), "2027/1/2 19:00:05");
    const std::pair<std::int64_t, std::string_view> spans[] = {
        {86400, "1.00:00:00"}, {60, "00:01:00"}, {0, "00:00:00"}, {9 * 86400 + 3723, "9.01:02:03"}};
    for (const auto& [seconds, text] : spans) EXPECT_EQ(Format::Duration(seconds), text) << seconds;
}

TEST(ClockOffsetTest, ASystemClockTakesTheOffsetInForceAtALocalTimeAcrossASummerTimeChange) {
    const char* previous = std::getenv("TZ");
    const std::string kept = previous ? previous : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const SystemClock clock;
    EXPECT_EQ(clock.LocalOffsetTicksAt(ticks::FromDate(2027, 1, 15, 10)), ticks::PerHour);
    EXPECT_EQ(clock.LocalOffsetTicksAt(ticks::FromDate(2027, 7, 15, 10)), 2 * ticks::PerHour);
    if (previous) setenv("TZ", kept.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}
} // namespace tg
