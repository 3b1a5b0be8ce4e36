#pragma once

#include "tools/pictures/PictureStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class SdlRenderer;
class TextEngine;

// Draws a colour emoji into a square picture with the platform's own
// renderer and text engine, headless. The emoji is scaled so that its ink,
// not its line box, fills the same share of every picture, and centred.
class EmojiPainter {
public:
    explicit EmojiPainter(int size);
    ~EmojiPainter();

    // Straight-alpha RGBA pixels, size x size, top row first. Throws
    // std::runtime_error when the emoji leaves no coloured ink (a character
    // the emoji font does not have).
    std::vector<std::uint8_t> Paint(const std::string& emoji, PictureStyle style);

private:
    struct Ink;
    Ink Measure(const std::string& emoji);
    void Draw(const std::string& emoji, float fontSize, const Ink& ink);
    std::vector<std::uint8_t> Read();

    int size_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<TextEngine> text_;
};

} // namespace tg
