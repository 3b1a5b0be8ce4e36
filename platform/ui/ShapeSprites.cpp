#include "platform/ui/ShapeSprites.h"

#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tg {
namespace {

constexpr float Supersample = 2; // texture pixels per reference unit
constexpr int CircleSizePx = 256;
// Clear pixels around every shape, so that its anti-aliased edge is whole.
constexpr float Margin = 1;

// Signed distance from p to a rounded box centred at the origin.
float RoundedBoxDistance(Vector2 p, Vector2 halfSize, float radius) {
    const float qx = std::abs(p.x) - halfSize.x + radius;
    const float qy = std::abs(p.y) - halfSize.y + radius;
    const float outside = Vector2{std::max(qx, 0.f), std::max(qy, 0.f)}.Length();
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

} // namespace

Sprite ShapeSprites::Make(Key key, int sizePx, float cornerPx, float thicknessPx, float borderPx) {
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (!renderer_) return {};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(sizePx) * sizePx * 4, 255);
    const float half = sizePx / 2.f;
    const Vector2 outerHalf{half - Margin, half - Margin};
    const Vector2 innerHalf = outerHalf - Vector2{thicknessPx, thicknessPx};
    const float innerCorner = std::max(cornerPx - thicknessPx, 0.f);
    // The shapes are symmetric about both axes and a pixel's mirror has exactly
    // the negated offset, so one quadrant is worked out and mirrored.
    const auto alpha = [&](int x, int y) -> std::uint8_t& {
        return rgba[(static_cast<std::size_t>(y) * sizePx + x) * 4 + 3];
    };
    for (int y = 0; y < (sizePx + 1) / 2; ++y)
        for (int x = 0; x < (sizePx + 1) / 2; ++x) {
            const Vector2 p{x + 0.5f - half, y + 0.5f - half};
            float cover = Coverage(RoundedBoxDistance(p, outerHalf, cornerPx));
            if (thicknessPx > 0) cover -= Coverage(RoundedBoxDistance(p, innerHalf, innerCorner));
            const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.f, 1.f) * 255));
            alpha(x, y) = alpha(sizePx - 1 - x, y) = alpha(x, sizePx - 1 - y) = alpha(sizePx - 1 - x, sizePx - 1 - y) = a;
        }
    Sprite sprite;
    sprite.texture = renderer_->CreateTexture(sizePx, sizePx, rgba.data());
    if (!sprite.texture) return {};
    sprite.texture->KeepPixels(std::move(rgba)); // small, and read by hit tests
    sprite.border = {borderPx, borderPx, borderPx, borderPx};
    sprite.pixelsPerUnit = Supersample;
    cache_.emplace(key, sprite);
    return sprite;
}

Sprite ShapeSprites::Circle() {
    return Make({Kind::Circle, 0.f, 0.f}, CircleSizePx, CircleSizePx / 2.f - Margin, 0, 0);
}

Sprite ShapeSprites::Ring(float thickness) {
    const float t = std::clamp(thickness, 0.f, 1.f);
    const float radius = CircleSizePx / 2.f - Margin;
    return Make({Kind::Ring, t, 0.f}, CircleSizePx, radius, std::max(t * radius, 0.5f), 0);
}

// The margin and the corners fill the slices; two pixels of flat middle stretch.
Sprite ShapeSprites::RoundedRect(float radius) {
    const float corner = std::max(radius, 0.f) * Supersample;
    const float border = std::ceil(corner) + Margin + 1;
    return Make({Kind::RoundedRect, radius, 0.f}, static_cast<int>(2 * border + 2), corner, 0, border);
}

Sprite ShapeSprites::Frame(float radius, float thickness) {
    const float corner = std::max(radius, 0.f) * Supersample;
    const float line = std::max(thickness * Supersample, 0.5f);
    const float border = std::ceil(std::max(corner, line)) + Margin + 1;
    return Make({Kind::Frame, radius, thickness}, static_cast<int>(2 * border + 2), corner, line, border);
}

} // namespace tg
