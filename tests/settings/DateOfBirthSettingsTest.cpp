/*
 * Opens the birth date calendar on a chosen day of a fake clock and checks its cells, its texts
 * and the dates it hands to OnChange. A test first calls Calendar, which sets today and connects
 * the recorder, then Show with a date in ticks, and then taps cells or reads labels. Reports pile
 * up in one list, so tests clear it or look at its last entry. Names and date texts depend on the
 * default ICU locale, which belongs to the whole process, so it is English unless a test sets
 * another.
 */
#include "tests/settings/SettingsFixture.h"

#include "platform/core/Clock.h"
#include "settings/DateOfBirthSettings.h"
#include "settings/SettingsArt.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tg::test {
namespace {

using settings::DateOfBirthSettings;

class DateOfBirthSettingsTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        UErrorCode status = U_ZERO_ERROR;
        // Read before the default is replaced, so TearDown can put it back; otherwise English
        // would leak into tests that run later in the same process.
        previousLocale_ = icu::Locale::getDefault();
        icu::Locale::setDefault(icu::Locale("en"), status);
    }
    void TearDown() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(previousLocale_, status);
        SettingsFixture::TearDown();
    }
    // The calendar made on a day, at noon.
    DateOfBirthSettings& Calendar(int year, int month, int day) {
        // Comes before Make, so the calendar is created with this day as today. Noon UTC stays on
        // the same date for local offsets of less than twelve hours either way.
        clock->SetUtcTicks(ticks::FromDate(year, month, day, 12));
        DateOfBirthSettings& calendar = Make<DateOfBirthSettings>(settings::SettingsArt::DateOfBirthPopup());
        // Connected before a test calls Show, so the picks that opening makes are recorded as
        // well.
        calendar.OnChange = [this](std::int64_t date) { reported.push_back(date); };
        return calendar;
    }
    // The index is a position in the grid counted from 0, blanks before day 1 included. Tappable
    // takes the day of the month instead.
    static std::string CellText(DateOfBirthSettings& calendar, int index) {
        return calendar.allDayNameList[index]->text->text;
    }
    static bool Tappable(DateOfBirthSettings& calendar, int day) {
        return calendar.dayNameList.at(day)->button->interactable();
    }

    std::vector<std::int64_t> reported;

private:
    icu::Locale previousLocale_;
};

// Today's year is the last of the strip and 2026 - 80 = 1946 the first, which makes 81 with both
// ends. Forty-two cells are six weeks: the longest case, 6 blanks and 31 days, needs 37 cells and
// so a sixth row.
TEST_F(DateOfBirthSettingsTest, ItHoldsEightyOneYearsTwelveMonthsAndFortyTwoDaysAndStartsHidden) {
    DateOfBirthSettings& calendar = Calendar(2026, 3, 15);
    EXPECT_FALSE(calendar.Owner().ActiveSelf());
    ASSERT_EQ(calendar.yearNameList.size(), 81u);
    EXPECT_EQ(calendar.yearNameList.begin()->first, 1946);
    EXPECT_EQ(calendar.yearNameList.rbegin()->first, 2026);
    EXPECT_EQ(calendar.monthNameList.size(), 12u);
    EXPECT_EQ(calendar.monthNameList.at(1)->text->text, "January");
    EXPECT_EQ(calendar.allDayNameList.size(), 42u);
    std::vector<std::string> headings;
    // The weekday headings share their container with other cells, so they are picked out by
    // object name; child order is the order from Monday to Sunday.
    for (const auto& child : calendar.dayContainer->Children())
        if (child->Name() == "Weekday") headings.push_back(child->GetComponent<settings::DateCell>()->text->text);
    EXPECT_EQ(headings, (std::vector<std::string>{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
    EXPECT_EQ(DateOfBirthSettings::ToString(ticks::FromDate(2020, 1, 6)), "6 Jan, 2020");
}

TEST_F(DateOfBirthSettingsTest, NamesAndTheDateTextFollowTheDevicesCulture) {
    UErrorCode status = U_ZERO_ERROR;
    // Set before the calendar is made, so that its month and weekday cells are filled in French.
    // Cells carry the full month name, while the date text uses the short one.
    icu::Locale::setDefault(icu::Locale("fr_FR"), status);
    DateOfBirthSettings& calendar = Calendar(2026, 3, 15);
    EXPECT_EQ(calendar.monthNameList.at(2)->text->text, "février");
    EXPECT_EQ(calendar.dayContainer->Children().front()->GetComponent<settings::DateCell>()->text->text, "lu");
    EXPECT_EQ(DateOfBirthSettings::ToString(ticks::FromDate(2020, 2, 6)), "6 févr., 2020");
}

TEST_F(DateOfBirthSettingsTest, AMonthStartsInItsWeekdayColumnFromMonday) {
    DateOfBirthSettings& calendar = Calendar(2026, 3, 15);
    // The blanks are the weekday of the 1st counted from Monday as 0: 1 January 2024 is a Monday
    // and needs none, 1 February 2025 is a Saturday and needs 5, 1 March 2026 is a Sunday and
    // needs 6.
    const struct {
        int year, month, blanks;
    } cases[] = {{2023, 1, 6}, {2024, 1, 0}, {2026, 3, 6}, {2025, 2, 5}};
    for (const auto& c : cases) {
        calendar.Show(ticks::FromDate(c.year, c.month, 1));
        for (int i = 0; i < c.blanks; ++i) EXPECT_EQ(CellText(calendar, i), "") << c.year << "-" << c.month << " " << i;
        EXPECT_EQ(CellText(calendar, c.blanks), "1") << c.year << "-" << c.month;
    }
    calendar.Show(ticks::FromDate(2025, 2, 1)); // 28 days after 5 blanks: 33 cells shown
    // Counted from 0, cell 32 holds 28 February (5 + 28 - 1) and is the last one shown.
    EXPECT_TRUE(calendar.allDayNameList[32]->Owner().ActiveSelf());
    EXPECT_FALSE(calendar.allDayNameList[33]->Owner().ActiveSelf());
}

TEST_F(DateOfBirthSettingsTest, DaysAfterTodayCannotBePicked) {
    DateOfBirthSettings& calendar = Calendar(2026, 3, 15);
    calendar.Show(ticks::FromDate(2026, 3, 10));
    EXPECT_TRUE(Tappable(calendar, 15));
    EXPECT_FALSE(Tappable(calendar, 16));
    // The picked day refuses taps for another reason than the days after today: it is already
    // chosen.
    EXPECT_FALSE(Tappable(calendar, 10)) << "the picked day";
    Tap(*calendar.dayNameList.at(12)->button);
    // Moving the pick to the 12th must free the 10th again without also freeing the 16th, so both
    // kinds of disabled day are checked after the repaint.
    EXPECT_TRUE(Tappable(calendar, 10));
    EXPECT_TRUE(Tappable(calendar, 15));
    EXPECT_FALSE(Tappable(calendar, 16));
    EXPECT_EQ(calendar.dayNameList.at(16)->text->color, calendar.disabledColor);
    EXPECT_EQ(reported.back(), ticks::FromDate(2026, 3, 12));
    EXPECT_EQ(calendar.selectedDateLabel->text, "12 Mar, 2026");
}

TEST_F(DateOfBirthSettingsTest, AnotherMonthKeepsTheDayOrItsLastDayAndReportsAtOnce) {
    DateOfBirthSettings& calendar = Calendar(2026, 3, 15);
    calendar.Show(ticks::FromDate(2025, 3, 31));
    // Drops what Show reported, so the comparison below proves that the month tap reports exactly
    // one date.
    reported.clear();
    Tap(*calendar.monthNameList.at(4)->button);
    EXPECT_EQ(reported, std::vector<std::int64_t>{ticks::FromDate(2025, 4, 30)});
    // The day was cut from 31 to 30 by April, and the year tap carries on from that 30.
    Tap(*calendar.yearNameList.at(2024)->button);
    EXPECT_EQ(reported.back(), ticks::FromDate(2024, 4, 30));
}

TEST_F(DateOfBirthSettingsTest, AMonthStillToComeReportsNothing) {
    DateOfBirthSettings& calendar = Calendar(2026, 3, 15);
    calendar.Show(ticks::FromDate(2026, 2, 10));
    reported.clear();
    // All of May 2026 lies after today, 15 March, so there is no day to pick. The view moves on to
    // May while the label and the chosen date stay at 10 February.
    Tap(*calendar.monthNameList.at(5)->button);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(calendar.selectedDateLabel->text, "10 Feb, 2026");
    EXPECT_EQ(calendar.selectedMonth, 5);
}

TEST_F(DateOfBirthSettingsTest, OpeningReportsItsPicksAndEndsOnTheGivenDate) {
    DateOfBirthSettings& calendar = Calendar(2026, 3, 15);
    calendar.Show(ticks::FromDate(2000, 6, 20));
    ASSERT_FALSE(reported.empty());
    // Opening may report dates on its way, so nothing is promised about their number; what counts
    // is that the last one is the date given.
    EXPECT_EQ(reported.back(), ticks::FromDate(2000, 6, 20));
    EXPECT_EQ(calendar.selectedDateLabel->text, "20 Jun, 2000");
    EXPECT_TRUE(calendar.Owner().ActiveSelf());
}

TEST_F(DateOfBirthSettingsTest, DatesOutsideTheStripOrTheCalendarOpenSafely) {
    DateOfBirthSettings& calendar = Calendar(2026, 3, 15);
    const std::int64_t now = clock->LocalTicks();
    // The values lie just below and just above the range of valid ticks and at both ends of the
    // integer type. Zero, checked afterwards, is a valid date and must come back unchanged.
    for (const std::int64_t stored : {std::int64_t{-1}, DateOfBirthSettings::MaxTicks + 1, INT64_MIN, INT64_MAX})
        EXPECT_EQ(DateOfBirthSettings::ValidOrNow(stored), now) << stored;
    EXPECT_EQ(DateOfBirthSettings::ValidOrNow(0), 0);
    calendar.Show(ticks::FromDate(1900, 7, 4)); // older than the strip
    // The year is pulled up to the first one of the strip, while month and day stay 4 July.
    EXPECT_EQ(reported.back(), ticks::FromDate(1946, 7, 4));
}

} // namespace
} // namespace tg::test
