#include "platform/services/ConfigReading.h"

#include "platform/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace tg {
namespace {
// from_chars leaves an out-of-range result alone; whether the number was too
// large or too small follows from the decimal exponent of its leading digit.
bool TooLarge(std::string_view number) {
    const auto e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    std::int64_t exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = digits.front() == '-';
        if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            return !negative; // an exponent beyond 64 bits decides alone
        if (negative) exponent = -exponent;
    }
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto lead = mantissa.find_first_of("123456789");
    if (lead == std::string_view::npos) return false;
    const auto position = lead < point ? static_cast<std::int64_t>(point - lead) - 1
                                       : -static_cast<std::int64_t>(lead - point);
    return position + exponent >= 0;
}
} // namespace

bool ConfigReading::Boolean(std::string_view value) {
    const std::string_view text = Format::Trim(value);
    return text.size() == 4 && std::equal(text.begin(), text.end(), "true", [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           });
}

double ConfigReading::Double(std::string_view value) {
    std::string_view text = Format::Trim(value);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Group separators count only between the digits before the decimal point.
    std::string number;
    bool digits = false, integral = true;
    for (char c : text) {
        if (c == ',' && digits && integral) continue;
        if (c >= '0' && c <= '9') digits = true;
        else integral = false;
        number += c;
    }
    if (number.empty() || number.front() == '-') return 0; // a second sign
    double result = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, result);
    if (stop != end) return 0;
    if (error == std::errc::result_out_of_range)
        result = TooLarge(number) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        return 0;
    return negative ? -result : result;
}

std::int64_t ConfigReading::Long(std::string_view value) {
    const double number = Double(value);
    if (std::isnan(number)) return 0;
    if (number >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    if (number <= -0x1p63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

} // namespace tg
