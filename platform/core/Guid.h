#pragma once

#include <compare>
#include <cstdint>

namespace tg {

// A fresh random 128-bit identifier, drawn apart from the shared generator so
// that orders made from it do not move the program's scripted draws.
struct Guid {
    std::uint64_t high = 0, low = 0;

    static Guid NewGuid();
    auto operator<=>(const Guid&) const = default;
};

} // namespace tg
