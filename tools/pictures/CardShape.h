#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace tg {

// The new-style card: a square with rounded corners, anti-aliased, filled with
// a soft top-to-bottom shade of the tint and edged a little darker.
class CardShape {
public:
    // Straight-alpha RGBA pixels, size x size, top row first.
    static std::vector<std::uint8_t> Pixels(int size, Color tint);
    // A pale tint after a picture's mean colour.
    static Color TintFor(Color mean);
};

} // namespace tg
