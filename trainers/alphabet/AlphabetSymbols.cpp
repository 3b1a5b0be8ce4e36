/*
 * Draws small white textures from point tests. Draw samples a test over the whole picture and
 * turns the share of hits in a pixel into its opacity; RegisterInline feeds it four simple shapes,
 * and Star feeds it InStar. Both need the UiSystem's renderer, and a call after a successful one
 * draws nothing again.
 */
#include "trainers/alphabet/AlphabetSymbols.h"

#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace tg {
namespace {

constexpr int kSize = 64;
constexpr int kSamples = 4; // per axis, for soft edges

// Whether a point of the unit square (-1..1 both ways, y up) is inside.
using Shape = std::function<bool(float x, float y)>;

std::shared_ptr<Texture> Draw(const Shape& inside) {
    Renderer* renderer = UiSystem::Get().GetRenderer();
    if (!renderer) return nullptr;
    // All bytes start at 255, which is white; the loops below write only the alpha byte.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize * kSize * 4), 255);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Sample centres are mapped to -1..1: pixel 0, sample 0 gives 0.125 / 64 * 2 -
                    // 1, about -0.996. The line for y is turned round because row 0 is the top.
                    const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSize * 2 - 1;
                    const float y = 1 - (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSize * 2;
                    hits += inside(x, y) ? 1 : 0;
                }
            // A pixel with 8 of its 16 samples inside gets 8 * 255 / 16 = 127.
            rgba[static_cast<std::size_t>((py * kSize + px) * 4 + 3)] =
                static_cast<std::uint8_t>(hits * 255 / (kSamples * kSamples));
        }
    auto texture = renderer->CreateTexture(kSize, kSize, rgba.data());
    // The pixels are moved away only after CreateTexture has read them.
    if (texture) texture->KeepPixels(std::move(rgba));
    return texture;
}

bool InCircle(float x, float y, float radius) { return x * x + y * y <= radius * radius; }
bool InSquare(float x, float y, float half) { return std::fabs(x) <= half && std::fabs(y) <= half; }

// A five-pointed star, point up: its ten corners, tested even-odd.
bool InStar(float x, float y) {
    constexpr float outer = 0.95f, inner = 0.4f;
    std::array<std::pair<float, float>, 10> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corner 0 points straight up and lands at (0, 0.9); even corners are tips, odd ones the
        // notches between.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        const float radius = i % 2 == 0 ? outer : inner;
        corners[i] = {radius * std::sin(angle), radius * std::cos(angle) - 0.05f};
    }
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const auto [xi, yi] = corners[i];
        const auto [xj, yj] = corners[j];
        // The first test also keeps level edges out, so yj - yi is never 0 in the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

} // namespace

void AlphabetSymbols::RegisterInline() {
    UiSystem& ui = UiSystem::Get();
    // The first name stands for all four.
    if (!ui.GetRenderer() || ui.InlineSprite(InlineNames[0])) return;
    // The order must match InlineNames, since both are read with the same index.
    const Shape shapes[] = {
        [](float x, float y) { return InCircle(x, y, 0.8f) && !InCircle(x, y, 0.5f); }, // open: a ring
        [](float x, float y) { return InCircle(x, y, 0.8f); },                          // close: a disc
        [](float x, float y) { return InSquare(x, y, 0.7f) && !InSquare(x, y, 0.42f); }, // consonant: a frame
        [](float x, float y) { return InSquare(x, y, 0.7f); },                           // vowel: a block
    };
    for (std::size_t i = 0; i < InlineNames.size(); ++i)
        if (auto texture = Draw(shapes[i])) ui.RegisterInlineSprite(std::string(InlineNames[i]), texture);
}

Sprite AlphabetSymbols::Star() {
    static Sprite star;
    // A failed draw leaves the texture empty, so the next call tries again.
    if (!star.texture) star.texture = Draw(InStar);
    return star;
}

} // namespace tg
