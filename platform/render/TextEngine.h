#pragma once

#include "platform/render/TextLayout.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tg {

class Renderer;

// Shapes, reorders and lays out text. Fonts come from fontconfig along one
// fallback chain (Noto Sans, Noto Sans CJK JP, Noto Sans Arabic, Noto Sans
// Devanagari, Noto Sans Thai, Noto Color Emoji); each character uses the first
// font that has it. Shaping is HarfBuzz through SDL2_ttf with the script and
// direction of each run; right-to-left lines are reordered with FriBidi.
// Rendered runs are cached, so a steady frame renders no glyphs.
class TextEngine {
public:
    // families: the fallback chain, FontChain::DefaultFamilies() unless given.
    explicit TextEngine(Renderer& renderer);
    TextEngine(Renderer& renderer, const std::vector<std::string>& families);
    ~TextEngine();

    // Lays out spans in a box. Pieces hold textures of this engine's renderer.
    TextLayoutResult Layout(std::span<const TextSpan> spans, const TextLayoutParams& params);
    // Number of lines the spans take in the box (no rendering).
    int CountLines(std::span<const TextSpan> spans, const TextLayoutParams& params);
    // Size of one unwrapped line of plain text.
    Vector2 Measure(const std::string& utf8, float size, bool bold = false);

    // Whether the text's paragraph direction is right to left (first strong char).
    static bool IsRightToLeft(const std::string& utf8);

    // Run textures rendered so far; unchanged by a layout that is all cached.
    std::uint64_t TexturesCreated() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tg
