#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tg {

// Straight RGBA pixels to PNG bytes (libpng).
class PngEncoder {
public:
    // RGBA, four bytes a pixel, top row first. Throws std::runtime_error.
    static std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> rgba, int width, int height);
};

} // namespace tg
