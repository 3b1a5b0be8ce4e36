#include "platform/core/Rounding.h"

#include "platform/core/Decimal.h"

#include <cmath>
#include <limits>

namespace tg {

double Rounding::RoundHalfEven(double value) { return std::nearbyint(value); }

float Rounding::RoundHalfEven(float value) { return std::nearbyint(value); }

std::int64_t Rounding::RoundToInt(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    // 2^63 is exact in double; anything at or past it does not fit.
    if (rounded >= 9223372036854775808.0) return Limits::max();
    if (rounded < -9223372036854775808.0) return Limits::min();
    return static_cast<std::int64_t>(rounded);
}

double Rounding::RoundHalfAwayFromZero(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    Decimal d = Decimal::Shortest(value);
    d.RoundHalfAwayFromZero(decimals);
    return d.ToDouble();
}

} // namespace tg
