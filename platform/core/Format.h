#pragma once

#include <array>
#include <cstdint>
#include <locale>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace tg {

// The text patterns of the program, all in the invariant culture: '.' as the
// decimal point, no digit grouping unless a pattern asks for it.
class Format {
public:
    // Positional placeholders: Str("There are {0} of {1}", 3, "words"). "{{" and
    // "}}" stand for braces; a placeholder without its argument, or anything else
    // in braces, stays as written.
    template <typename... Args>
    static std::string Str(std::string_view pattern, const Args&... args) {
        const std::array<std::string, sizeof...(Args)> texts{Text(args)...};
        return Substitute(pattern, texts);
    }

    // One argument as Str writes it: integers plainly, floats and doubles as their
    // shortest round-trip form (NaN, Infinity, -Infinity), bools as True and False,
    // other types through operator<< in the classic locale.
    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return Integer(value);
        } else if constexpr (std::is_integral_v<T>) {
            return Unsigned(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Shortest(static_cast<std::conditional_t<std::is_same_v<T, float>, float, double>>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out.imbue(std::locale::classic());
            out << value;
            return out.str();
        }
    }

    // A custom numeric pattern: '0' a digit or zero, '#' a digit if significant,
    // the first '.' the decimal point, ',' between integer placeholders for
    // groups of three, anything else (or quoted with ' or ", or after \) literal.
    // "0.#": 1.25 -> "1.3", 1.0 -> "1"; "#,##0": 1234567 -> "1,234,567"; "#": 0 -> "".
    // Rounds half away from zero at the last digit shown, on the shortest decimal
    // form of the value; a value that rounds to zero has no sign.
    static std::string Number(double value, std::string_view pattern);

    // A date pattern over ticks: yyyy (yy, y: the year modulo 100), MM, M, dd, d,
    // HH, H, hh, h (12-hour clock), mm, m, ss, s, f to fffffff (fractions of the
    // second), MMM and MMMM (month names), ddd (day name), tt (AM or PM), text in
    // quotes or after \ literal, as is any other character. Names are the
    // culture's (an ICU locale name; "" is the invariant culture's English).
    static std::string Date(std::int64_t ticks, std::string_view pattern, std::string_view culture = "");
    // The device's culture, as ICU reads it from the environment.
    static std::string DeviceCulture();
    // A local date-time in a culture's default form, its short numeric date and
    // its time with seconds: "1/2/2027 7:00:00 PM" in "en_US", "02.01.2027
    // 19:00:00" in "de_DE". An empty locale is the device's (the environment's).
    static std::string CultureDateTime(std::int64_t localTicks, std::string_view locale = {});
    // A span as days.hours:minutes:seconds, the days only when there are any:
    // 86400 -> "1.00:00:00", 60 -> "00:01:00".
    static std::string Duration(std::int64_t seconds);
    // The reverse of Date for the fixed-width fields yyyy, MM, dd, HH, mm and ss;
    // every other pattern character must stand as written. False, and out left
    // alone, when the text does not match or names no valid date-time.
    static bool ParseDate(std::string_view text, std::string_view pattern, std::int64_t& out);

    // A share from 0 to 1 as the whole percent shown to the learner: the
    // ceiling of share x 100 rounded to four decimals first, so that the float
    // and double noise of a share (3 of 5 is 0.6000000238) shows 60, not 61.
    // NaN gives 0.
    static int Percent(double share);

    // The whole text must be the number (an optional leading '+'); no spaces,
    // no grouping. A double must be finite. out is left alone on failure.
    // The text without the white space around it.
    static std::string_view Trim(std::string_view text);
    static bool ParseDouble(std::string_view text, double& out);
    static bool ParseInt64(std::string_view text, std::int64_t& out);

private:
    static std::string Substitute(std::string_view pattern, std::span<const std::string> args);
    static std::string Integer(std::int64_t value);
    static std::string Unsigned(std::uint64_t value);
    static std::string Shortest(float value);
    static std::string Shortest(double value);
};

} // namespace tg
