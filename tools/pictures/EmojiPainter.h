#pragma once

#include "platform/core/Geometry.h"
#include "tools/pictures/PictureRecipe.h"
#include "tools/pictures/PictureStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class SdlRenderer;
class TextEngine;

// Draws colour emoji into a square picture with the platform's own renderer
// and text engine, headless. Each emoji is scaled so that its ink, not its
// line box, fills its part's share of the drawing area, and centred there;
// the drawing area is the same share of every picture.
class EmojiPainter {
public:
    explicit EmojiPainter(int size);
    ~EmojiPainter();

    // Straight-alpha RGBA pixels, size x size, top row first, the parts drawn
    // in order. Throws std::runtime_error when an emoji leaves no coloured ink
    // (a character the emoji font does not have).
    std::vector<std::uint8_t> Paint(const std::vector<PicturePart>& parts, PictureStyle style);

private:
    struct Ink;
    Ink Measure(const std::string& emoji);
    void Draw(const std::string& emoji, float fontSize, const Ink& ink, Vector2 centre);
    std::vector<std::uint8_t> Read();

    int size_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<TextEngine> text_;
};

} // namespace tg
