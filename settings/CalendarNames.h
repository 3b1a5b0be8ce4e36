#pragma once

#include <cstdint>
#include <string>

namespace tg::settings {

// Month and weekday names of the device's culture (the locale the environment
// names, as ICU reads it), and the calendar's date text "d MMM, yyyy".
class CalendarNames {
public:
    // month 1 to 12.
    static std::string Month(int month);
    static std::string ShortMonth(int month);
    // dayOfWeek 0 Sunday to 6 Saturday.
    static std::string ShortWeekday(int dayOfWeek);
    // "6 Jan, 2020" in English.
    static std::string Date(int year, int month, int day);
};

} // namespace tg::settings
