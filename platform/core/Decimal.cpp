#include "platform/core/Decimal.h"

#include <charconv>
#include <cstdlib>

namespace tg {

Decimal Decimal::Shortest(double value) {
    // Shortest round-trip form in scientific notation: "-d.ddde+XX".
    char buffer[40];
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const char* p = buffer;
    Decimal d;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    int exponent = 0;
    if (p != end) std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    d.point = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

char Decimal::DigitAt(int place) const {
    const int index = point - 1 - place;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
}

void Decimal::RoundHalfAwayFromZero(int decimals) {
    const long kept = static_cast<long>(point) + decimals;
    if (kept >= static_cast<long>(digits.size())) return;
    if (kept < 0) {
        digits.clear();
        return;
    }
    const bool up = digits[static_cast<std::size_t>(kept)] >= '5';
    digits.resize(static_cast<std::size_t>(kept));
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        } else {
            ++digits[i - 1];
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

double Decimal::ToDouble() const {
    if (IsZero()) return negative ? -0.0 : 0.0;
    const std::string text = (negative ? "-" : "") + digits + "e" +
                             std::to_string(point - static_cast<int>(digits.size()));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace tg
