#pragma once

#include <cstdint>
#include <vector>

namespace tg {

// Decoded pixels, four bytes R, G, B, A each, row-major from the top row: what
// a renderer makes a texture of.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace tg
