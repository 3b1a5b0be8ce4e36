#pragma once

#include <string>

namespace tg {

// A finite double as its shortest decimal form, the one that reads back as the
// same double and the one a person typed: 2.675 is the digits "2675", not the
// binary neighbour 2.67499999999999982236431605997495353221893310546875.
// Rounding these digits is therefore exact decimal rounding.
//
// The value is ±0.d1d2d3... × 10^point: the first `point` digits are the integer
// part (point may exceed the digit count or be negative).
struct Decimal {
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    int point = 0;

    // value must be finite.
    static Decimal Shortest(double value);

    bool IsZero() const { return digits.empty(); }
    // The digit at a decimal place: 0 units, 1 tens, -1 tenths; '0' outside the digits.
    char DigitAt(int place) const;
    // Keeps `decimals` places after the point (a negative count rounds to tens,
    // hundreds...); a dropped part of one half or more rounds the magnitude up.
    void RoundHalfAwayFromZero(int decimals);
    // The nearest double.
    double ToDouble() const;
};

} // namespace tg
