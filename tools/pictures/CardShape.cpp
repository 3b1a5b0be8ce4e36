#include "tools/pictures/CardShape.h"

#include <algorithm>
#include <cmath>

namespace tg {
namespace {

constexpr float kCornerShare = 0.16f; // of the size
constexpr float kEdgeShare = 0.014f;  // border width, of the size

// Distance from a point to the outline of a rounded square centred at the
// origin, negative inside.
float Distance(float x, float y, float half, float radius) {
    const float qx = std::abs(x) - (half - radius), qy = std::abs(y) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

std::uint8_t Byte(float v) { return std::uint8_t(std::nearbyint(std::clamp(v, 0.f, 1.f) * 255.f)); }

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

} // namespace

Color CardShape::TintFor(Color mean) { return Mix(mean, Color::White(), 0.78f); }

std::vector<std::uint8_t> CardShape::Pixels(int size, Color tint) {
    std::vector<std::uint8_t> pixels(std::size_t(size) * size * 4);
    const float half = size / 2.f, radius = size * kCornerShare, edge = size * kEdgeShare;
    const Color top = Mix(tint, Color::White(), 0.35f), bottom = Mix(tint, Color::Black(), 0.04f);
    const Color border = Mix(tint, Color::Black(), 0.18f);
    for (int y = 0; y < size; ++y) {
        const Color fill = Mix(top, bottom, float(y) / float(size - 1));
        for (int x = 0; x < size; ++x) {
            const float d = Distance(x + 0.5f - half, y + 0.5f - half, half - 0.5f, radius);
            const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            const Color c = Mix(fill, border, std::clamp(d + edge + 0.5f, 0.f, 1.f));
            std::uint8_t* p = &pixels[(std::size_t(y) * size + x) * 4];
            p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(coverage);
        }
    }
    return pixels;
}

} // namespace tg
