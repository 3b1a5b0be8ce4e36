#pragma once

#include <cmath>

namespace tg {

// int(std::nearbyint(x)) in the default rounding mode (halves to even),
// without the library call: adding and taking away 2^23 leaves a float no
// fraction bits. The renderer rounds every vertex colour and quad corner.
inline int NearestInt(float x) {
    constexpr float shift = 8388608.f; // 2^23
    if (x >= 0 && x < shift) return static_cast<int>((x + shift) - shift);
    if (x < 0 && x > -shift) return static_cast<int>((x - shift) + shift);
    return static_cast<int>(std::nearbyint(x));
}

} // namespace tg
