#pragma once

#include <concepts>
#include <limits>

namespace tg {

// Counters that outside data can bring near their limit (a stored profile)
// stop there instead of overflowing, which in C++ is undefined behaviour.
struct Saturating {
    template <std::signed_integral T>
    static T Add(T value, T step) {
        T sum;
        if (!__builtin_add_overflow(value, step, &sum)) return sum;
        return step > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    template <std::signed_integral T>
    static void Increment(T& value) {
        value = Add(value, T{1});
    }
};

} // namespace tg
