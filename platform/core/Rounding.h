#pragma once

#include <cstdint>

namespace tg {

// The rounding rules of the program's numbers. Computations round half to even
// (std::nearbyint under the default rounding mode, which the program never
// changes); texts round half away from zero in decimal terms.
class Rounding {
public:
    static double RoundHalfEven(double value);
    static float RoundHalfEven(float value);
    // Half to even; NaN gives 0 and values beyond the range saturate.
    static std::int64_t RoundToInt(double value);
    // Rounds the shortest decimal form of the value (see Decimal), so that 2.675
    // with 2 decimals gives 2.68 as a person expects, not 2.67 as the binary
    // value 2.67499999... would. Non-finite values are returned unchanged.
    static double RoundHalfAwayFromZero(double value, int decimals);
};

} // namespace tg
