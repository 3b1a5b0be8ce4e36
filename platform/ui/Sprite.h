#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Texture.h"

#include <memory>

namespace tg {

// 9-slice borders in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A region of a texture drawn by images. Sizes in reference units are texture
// pixels divided by pixelsPerUnit, so a sprite made at twice the resolution
// (pixelsPerUnit 2) stays sharp on large screens. No texture means no sprite.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;           // texture pixels from the top-left; empty for the whole texture
    SpriteBorder border; // texture pixels
    float pixelsPerUnit = 1;

    explicit operator bool() const { return texture != nullptr; }

    Rect PixelRect() const {
        if (!rect.Empty() || !texture) return rect;
        return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    }
    // Natural size in reference units.
    Vector2 Size() const { return PixelRect().Size() / pixelsPerUnit; }
};

} // namespace tg
