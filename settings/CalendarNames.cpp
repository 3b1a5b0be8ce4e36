#include "settings/CalendarNames.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

namespace tg::settings {
namespace {

using Symbols = icu::DateFormatSymbols;

// Kept while the default locale stays (tests set another).
const Symbols* CultureSymbols() {
    static std::unique_ptr<Symbols> symbols;
    static std::string madeFor;
    const icu::Locale& culture = icu::Locale::getDefault();
    if (!symbols || madeFor != culture.getName()) {
        UErrorCode status = U_ZERO_ERROR;
        symbols = std::make_unique<Symbols>(culture, status);
        if (U_FAILURE(status)) symbols.reset();
        madeFor = culture.getName();
    }
    return symbols.get();
}

std::string Name(Symbols::DtWidthType width, bool month, int index) {
    const Symbols* symbols = CultureSymbols();
    if (!symbols) return std::to_string(index);
    int32_t count = 0;
    const icu::UnicodeString* names = month ? symbols->getMonths(count, Symbols::FORMAT, width)
                                            : symbols->getWeekdays(count, Symbols::FORMAT, width);
    if (!names || index < 0 || index >= count) return std::to_string(index);
    std::string text;
    names[index].toUTF8String(text);
    return text;
}

} // namespace

std::string CalendarNames::Month(int month) { return Name(Symbols::WIDE, true, month - 1); }

std::string CalendarNames::ShortMonth(int month) { return Name(Symbols::ABBREVIATED, true, month - 1); }

// ICU counts weekdays from 1 for Sunday.
std::string CalendarNames::ShortWeekday(int dayOfWeek) { return Name(Symbols::ABBREVIATED, false, dayOfWeek + 1); }

std::string CalendarNames::Date(int year, int month, int day) {
    std::string yyyy = std::to_string(year);
    if (yyyy.size() < 4) yyyy.insert(0, 4 - yyyy.size(), '0');
    return std::to_string(day) + " " + ShortMonth(month) + ", " + yyyy;
}

} // namespace tg::settings
