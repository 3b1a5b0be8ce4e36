/*
 * Builds the year, month and day cells once in OnCreate; later picks only restyle, refill or
 * switch them. A year or month pick stores its part of the date and runs LayoutMonth, which
 * refills the day grid and picks the kept day again unless it lies ahead. A tapped day goes
 * straight to PickDay, where the label is written and OnChange is called. LayoutMonth reads
 * selectedYear and selectedMonth, so both must be set before it runs.
 */
#include "settings/DateOfBirthSettings.h"

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace tg::settings {
namespace {

// Century years are leap only when 400 divides them: 2000 is, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must be 1 to 12.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// At most the first two UTF-16 units of a name.
std::string FirstTwo(const std::string& name) {
    // Cutting the UTF-8 bytes instead could split a letter; a name shorter than two units comes
    // back whole.
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    std::string cut;
    text.tempSubString(0, 2).toUTF8String(cut);
    return cut;
}

// Compares the day's midnight with the present moment, so today counts as begun and stays
// pickable.
bool IsAfterNow(int year, int month, int day) { return ticks::FromDate(year, month, day) > Clock::LocalTicks(); }

// A date's text in the device's culture.
std::string Culture(std::int64_t date, std::string_view pattern) {
    return Format::Date(date, pattern, Format::DeviceCulture());
}

} // namespace

std::string DateOfBirthSettings::ToString(std::int64_t date) {
    return Culture(date, "d MMM, yyyy");
}

// Both bounds are valid themselves: 0 and MaxTicks come back unchanged.
std::int64_t DateOfBirthSettings::ValidOrNow(std::int64_t value) {
    return value < 0 || value > MaxTicks ? Clock::LocalTicks() : value;
}

// Null without a template or when the copy carries no DateCell, so callers test the result before
// filling it.
DateCell* DateOfBirthSettings::Cell(const Template& cellTemplate, SceneObject& parent) {
    if (!cellTemplate) return nullptr;
    SceneObject& made = Instantiate(cellTemplate, parent);
    made.SetActive(true);
    return made.GetComponent<DateCell>();
}

void DateOfBirthSettings::OnCreate() {
    const ticks::DateParts today = ticks::ToDate(Clock::LocalTicks());
    selectedYear = today.year;
    selectedMonth = today.month;
    selectedDay = today.day;
    // The click handlers hold this reference and test it, since a click may come when the calendar
    // is gone.
    Ref<DateOfBirthSettings> self(this);
    if (yearContainer)
        for (int i = -(YearCount - 1); i <= 0; ++i) {
            // With today in 2024, i runs from -80 to 0 and the cells from 1944 to 2024, oldest
            // first.
            const int year = today.year + i;
            if (DateCell* cell = Cell(yearTemplate, *yearContainer)) {
                if (cell->text) cell->text->text = Format::Number(year, "0000");
                if (cell->button)
                    cell->button->onClick.Add([self, year] {
                        if (self) self->PickYear(year, false);
                    });
                yearNameList[year] = cell;
            }
            // Separators stand between years only; the current year, the last, gets none.
            if (i < 0 && yearSeparatorTemplate) Instantiate(yearSeparatorTemplate, *yearContainer).SetActive(true);
        }
    if (monthContainer)
        for (int month = 1; month <= 12; ++month) {
            if (DateCell* cell = Cell(monthTemplate, *monthContainer)) {
                // Only the month's name is shown, so the year and the day of this date do not
                // matter.
                if (cell->text) cell->text->text = Culture(ticks::FromDate(2020, month, 1), "MMMM");
                if (cell->button)
                    cell->button->onClick.Add([self, month] {
                        if (self) self->PickMonth(month, false);
                    });
                monthNameList[month] = cell;
            }
            if (monthSeparatorTemplate) Instantiate(monthSeparatorTemplate, *monthContainer).SetActive(true);
        }
    if (dayContainer) {
        // 2020-01-06 was a Monday.
        for (int day = 6; day <= 12; ++day)
            if (DateCell* heading = Cell(weekdayTemplate, *dayContainer))
                if (heading->text)
                    heading->text->text = FirstTwo(Culture(ticks::FromDate(2020, 1, day), "ddd"));
        // The headings were added to the same container just before, so the day cells start on a
        // fresh row. A cell's index in allDayNameList is its place in the grid, which LayoutMonth
        // relies on.
        for (int i = 0; i < DayCells; ++i)
            if (DateCell* cell = Cell(dayTemplate, *dayContainer)) allDayNameList.emplace_back(cell);
    }
    PickYear(selectedYear, false);
    PickMonth(selectedMonth, false);
    Hide();
}

// Picked outranks enabled: a picked cell takes selectedColor even when disabled, and it cannot be
// tapped again.
void DateOfBirthSettings::Mark(DateCell& cell, bool picked, bool enabled) const {
    if (cell.background) cell.background->Owner().SetActive(picked);
    if (cell.text) cell.text->color = picked ? selectedColor : enabled ? normalColor : disabledColor;
    if (cell.button) cell.button->interactable(enabled && !picked);
}

// Passes every cell as enabled, so months still ahead in the current year can be chosen; the limit
// to the present is applied to days.
void DateOfBirthSettings::PickIn(std::map<int, Ref<DateCell>>& cells, int key) {
    for (auto& [other, cell] : cells)
        if (cell) Mark(*cell, other == key, true);
}

void DateOfBirthSettings::PickYear(int year, bool scroll) {
    // A year without a cell falls back to the map's first key, the oldest year; with no year cells
    // at all the year is kept as given.
    if (!yearNameList.contains(year) && !yearNameList.empty()) year = yearNameList.begin()->first;
    PickIn(yearNameList, year);
    if (scroll && yearContainer && yearNameList.contains(year)) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(yearContainer->Transform());
        StartTask(Centre(yearScrollRect, yearNameList[year]));
    }
    // Stored before the layout, which computes the weekdays and the month's length from it.
    selectedYear = year;
    LayoutMonth();
}

void DateOfBirthSettings::PickMonth(int month, bool scroll) {
    PickIn(monthNameList, month);
    if (scroll && monthContainer && monthNameList.contains(month)) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(monthContainer->Transform());
        StartTask(Centre(monthScrollRect, monthNameList[month]));
    }
    selectedMonth = month;
    LayoutMonth();
}

void DateOfBirthSettings::LayoutMonth() {
    // A month outside 1 to 12, such as the initial 0, would index past the table in DaysInMonth.
    if (selectedMonth < 1 || selectedMonth > 12) return;
    const std::int64_t first = ticks::FromDate(selectedYear, selectedMonth, 1);
    // Turns a weekday counted from Sunday as 0 into the empty cells before a Monday column: Monday
    // gives (1 + 6) % 7 = 0, Sunday gives 6. At most 6 + 31 = 37 cells are needed, which 42 cover.
    const int blanks = (ticks::ToDate(first).dayOfWeek + 6) % 7;
    const int days = DaysInMonth(selectedYear, selectedMonth);
    dayNameList.clear();
    Ref<DateOfBirthSettings> self(this);
    for (int i = 0; i < static_cast<int>(allDayNameList.size()); ++i) {
        DateCell* cell = allDayNameList[i].Get();
        if (!cell) continue;
        const int day = i - blanks + 1;
        // Leading blanks stay active, though empty, to hold their columns; cells after the last
        // day go off. September 2024 starts on a Sunday, so cells 0 to 5 are blank, 6 to 35 hold
        // days 1 to 30 and 36 to 41 are off.
        cell->Owner().SetActive(i < blanks + days);
        // The cell may have stood for another day before; without this a tap would also pick that
        // day.
        if (cell->button) cell->button->onClick.RemoveAll();
        if (day < 1 || day > days) {
            if (cell->text) cell->text->text.clear();
            if (cell->background) cell->background->Owner().SetActive(false);
            if (cell->button) cell->button->interactable(false);
            continue;
        }
        if (cell->text) cell->text->text = std::to_string(day);
        Mark(*cell, false, !IsAfterNow(selectedYear, selectedMonth, day));
        if (cell->button)
            cell->button->onClick.Add([self, day] {
                if (self) self->PickDay(day);
            });
        dayNameList[day] = cell;
    }
    // A kept day that lies ahead is left alone: nothing is marked and OnChange is not called.
    if (first + (selectedDay - 1) * ticks::PerDay < Clock::LocalTicks()) PickDay(selectedDay);
}

void DateOfBirthSettings::PickDay(int day) {
    const int days = DaysInMonth(selectedYear, selectedMonth);
    // The shortened day is what is kept: 31 becomes 29 in February 2024, and moving on to March
    // stays at 29.
    if (day > days) day = days;
    for (auto& [other, cell] : dayNameList)
        if (cell) Mark(*cell, other == day, !IsAfterNow(selectedYear, selectedMonth, other));
    selectedDay = day;
    const std::int64_t date = ticks::FromDate(selectedYear, selectedMonth, day);
    if (selectedDateLabel) selectedDateLabel->text = ToString(date);
    if (OnChange) OnChange(date);
}

// Each step can report a date on the way, and the last one stands. With 10 June 2024 selected,
// showing 15 March 1990 reports 10 June 1990, then 10 March 1990 twice, then 15 March 1990.
void DateOfBirthSettings::Show(std::int64_t date) {
    PopupSettingsBase::Show();
    const ticks::DateParts parts = ticks::ToDate(date);
    PickYear(parts.year, true);
    PickMonth(parts.month, true);
    LayoutMonth();
    PickDay(parts.day);
}

// After the frame's layout, so that the strip's cells stand where they are drawn.
Task DateOfBirthSettings::Centre(Ref<ScrollRect> strip, Ref<DateCell> cell) {
    co_await Wait::EndOfFrame();
    // The strip or the cell may have gone during the wait.
    if (!strip || !cell || !strip->content) co_return;
    RectTransform& view = strip->Owner().Transform();
    RectTransform& content = strip->content->Transform();
    const float containerX = view.WorldToLocal(content.WorldPosition()).x;
    const float cellX = view.WorldToLocal(cell->Owner().Transform().WorldPosition()).x;
    // The difference of the two positions does not depend on how far the strip is scrolled. With
    // the content at -100, the cell at 300 and a view 400 wide, the result is -100 - 300 + 200 =
    // -200.
    content.anchoredPosition.x = containerX - cellX + view.Size().x / 2;
}

} // namespace tg::settings
