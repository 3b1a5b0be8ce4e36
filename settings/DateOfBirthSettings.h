#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "settings/DateCell.h"
#include "settings/PopupSettings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace tg::settings {

// The date-of-birth calendar: a strip of the last 81 years, a strip of the
// twelve months and a month grid of 42 day cells from Monday. Every picked
// date is reported at once through OnChange, as local ticks at 00:00; days
// after now cannot be picked. Made with the screen, it hides itself once built.
class DateOfBirthSettings : public PopupSettings<DateOfBirthSettings> {
public:
    static constexpr int YearCount = 81;
    static constexpr int DayCells = 42;
    // Ticks of 9999-12-31 23:59:59.9999999, the last date-time there is.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    Ref<Text> selectedDateLabel;
    Color normalColor = Color::Black();
    Color selectedColor = Color::White();
    Color disabledColor = Color::Rgba(170, 170, 170);
    Ref<SceneObject> yearContainer;
    Template yearTemplate;
    Template yearSeparatorTemplate;
    Ref<ScrollRect> yearScrollRect;
    Ref<SceneObject> monthContainer;
    Template monthTemplate;
    Template monthSeparatorTemplate;
    Ref<ScrollRect> monthScrollRect;
    Ref<SceneObject> dayContainer; // the weekday headings and the day cells, 7 columns
    Template weekdayTemplate;
    Template dayTemplate;
    std::function<void(std::int64_t date)> OnChange;
    std::map<int, Ref<DateCell>> yearNameList;
    std::map<int, Ref<DateCell>> monthNameList;
    std::map<int, Ref<DateCell>> dayNameList; // of the shown month
    std::vector<Ref<DateCell>> allDayNameList;
    int selectedYear = 0;
    int selectedMonth = 0;
    int selectedDay = 0;

    // "d MMM, yyyy" in the device's culture.
    static std::string ToString(std::int64_t date);
    // Stored ticks that name no date (negative, or past the last date) read as
    // now; every other value as itself.
    static std::int64_t ValidOrNow(std::int64_t ticks);

    void Show(std::int64_t date);
    void PickYear(int year, bool scroll);
    void PickMonth(int month, bool scroll);
    void LayoutMonth();
    void PickDay(int day);

protected:
    void OnCreate() override;

private:
    DateCell* Cell(const Template& cellTemplate, SceneObject& parent);
    void Mark(DateCell& cell, bool picked, bool enabled) const;
    void PickIn(std::map<int, Ref<DateCell>>& cells, int key);
    Task Centre(Ref<ScrollRect> strip, Ref<DateCell> cell);
};

} // namespace tg::settings
