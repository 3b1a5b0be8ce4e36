/*
 * Draws both check box states pixel by pixel from signed distances, so no image asset is needed.
 * Draw measures how far a pixel's centre lies from a shape's edge, Coverage turns that distance
 * into an opacity, and Over blends the colour onto a buffer that starts fully transparent. The
 * layers go on in order, with the tick after the box it lies on.
 */
#include "online/notifications/CheckBoxArt.h"

#include "platform/assets/RgbaImage.h"
#include "platform/ui/SpriteSheet.h"
#include "shell/frame/FramePalette.h"

#include <algorithm>
#include <cmath>

namespace tg {
namespace {

constexpr int SizePx = 192; // twice the 96 units shown
constexpr float Half = 84, Corner = 26, Outline = 12, Tick = 22;

// Distance from the point to the rounded square's edge, negative inside.
float BoxDistance(float x, float y) {
    // Half - Corner = 58 is the half-size of an inner square which the corner radius then grows.
    // At the right edge (180, 96), qx is 26 and qy is -58, so the result is 26 + 0 - 26 = 0; the
    // centre gives -84.
    const float c = SizePx / 2.0f;
    const float qx = std::abs(x - c) - (Half - Corner), qy = std::abs(y - c) - (Half - Corner);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - Corner;
}

float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    // The clamp keeps the nearest point on the segment, which gives the stroke round ends. The two
    // ends must differ, or this divides by zero.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// A ramp one pixel wide smooths the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Paints `top` with the given coverage over the pixel (straight alpha).
void Over(std::uint8_t* pixel, Color top, float coverage) {
    const float a = top.a * coverage;
    // Beyond skipping needless work, this keeps `out` above zero for the division below.
    if (a <= 0) return;
    const float below = pixel[3] / 255.0f;
    const float out = a + below * (1 - a);
    const float channels[3] = {top.r, top.g, top.b};
    for (int i = 0; i < 3; ++i)
        pixel[i] = static_cast<std::uint8_t>(
            std::lround((channels[i] * a + pixel[i] / 255.0f * below * (1 - a)) / out * 255.0f));
    pixel[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
}

Sprite Draw(bool on, const FramePalette& palette) {
    RgbaImage image{SizePx, SizePx, std::vector<std::uint8_t>(SizePx * SizePx * 4, 0)};
    for (int y = 0; y < SizePx; ++y)
        for (int x = 0; x < SizePx; ++x) {
            std::uint8_t* pixel = &image.pixels[(y * SizePx + x) * 4];
            const float px = x + 0.5f, py = y + 0.5f;
            const float box = BoxDistance(px, py);
            if (!on) {
                // Shifting by half the outline centres the band on box = -6, so the stroke covers
                // distances -12 to 0 and stays inside the filled box's silhouette.
                Over(pixel, palette.mutedInk, Coverage(std::abs(box + Outline / 2) - Outline / 2));
                continue;
            }
            Over(pixel, palette.accent, Coverage(box));
            const float tick = std::min(SegmentDistance(px, py, 52, 98, 82, 128), SegmentDistance(px, py, 82, 128, 142, 64));
            Over(pixel, palette.onAccent, Coverage(tick - Tick / 2));
        }
    return SpriteSheet::FromImage(image, 2);
}

} // namespace

Sprite CheckBoxArt::On(const FramePalette& palette) { return Draw(true, palette); }
Sprite CheckBoxArt::Off(const FramePalette& palette) { return Draw(false, palette); }

} // namespace tg
