#include "shell/services/ConfigValue.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

using namespace tg::UniversalAnalytics;

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

ConfigValue Of(std::string text) { return ConfigValue{"key", std::move(text)}; }
} // namespace

TEST(ConfigValueTest, BooleanIsTrueOnlyForTrimmedTrueInAnyCase) {
    for (const char* text : {"true", " True ", "TRUE", "\ttRuE\n"}) EXPECT_TRUE(Of(text).BooleanValue()) << text;
    for (const char* text : {"", "1", "yes", "on", "t", "truee", "tr ue", "false"})
        EXPECT_FALSE(Of(text).BooleanValue()) << text;
}

TEST(ConfigValueTest, NumbersReadInTheInvariantCultureAndTruncateTowardZero) {
    struct Case {
        const char* text;
        double number;
        std::int64_t integer;
    };
    for (const Case& c : {
             Case{"30", 30, 30},
             Case{"-2.5", -2.5, -2},
             Case{"4.7", 4.7, 4},
             Case{"", 0, 0},
             Case{"abc", 0, 0},
             Case{" 12 ", 12, 12},
             Case{"+3", 3, 3},
             Case{"0.2", 0.2, 0},
             Case{".5", 0.5, 0},
             Case{"1e3", 1000, 1000},
             Case{"-1.5E-1", -0.15, 0},
             Case{"1,000.5", 1000.5, 1000}, // group separators before the point only
             Case{"1,5", 15, 15},
             Case{"0.1,5", 0, 0},
             Case{",5", 0, 0},
             Case{"0,2", 2, 2},
             Case{"+-1", 0, 0},
             Case{"1e", 0, 0},
             Case{"0x10", 0, 0},
             Case{"1.5.2", 0, 0},
             Case{"- 1", 0, 0},
             Case{"9.3e18", 9.3e18, Max}, // past the 64-bit range: saturates
             Case{"-9.3e18", -9.3e18, Min},
             Case{"1e400", Inf, Max}, // past the double range: an infinity
             Case{"-1e400", -Inf, Min},
             Case{"100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "000000000000000",
                  Inf, Max},
             Case{"1e-400", 0, 0},
             Case{"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "00000000000000000000000000000000000000000000000000001",
                  0, 0},
             Case{"Infinity", Inf, Max},
             Case{"-infinity", -Inf, Min},
         }) {
        const ConfigValue value = Of(c.text);
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.number) << c.text;
        EXPECT_EQ(value.LongValue(), c.integer) << c.text;
        EXPECT_EQ(value.StringValue(), c.text);
    }
    EXPECT_TRUE(std::isnan(Of("NaN").DoubleValue()));
    EXPECT_EQ(Of("NaN").LongValue(), 0);
    EXPECT_EQ(Of("-nan").LongValue(), 0);
}

namespace {
// A locale whose numbers write "0,2" and group with ".".
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

void ExpectInvariantReadings() {
    EXPECT_DOUBLE_EQ(Of("0.2").DoubleValue(), 0.2);
    EXPECT_DOUBLE_EQ(Of("1,000.5").DoubleValue(), 1000.5);
    EXPECT_EQ(Of("-2.5").LongValue(), -2);
}
} // namespace

TEST(ConfigValueTest, TheProcessLocaleDoesNotChangeTheReading) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    ExpectInvariantReadings();
    std::locale::global(previous);
}

TEST(ConfigValueTest, ACommaDecimalCLocaleDoesNotChangeTheReading) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    ExpectInvariantReadings();
    std::setlocale(LC_NUMERIC, previous.c_str());
}
