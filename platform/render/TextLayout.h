#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace tg {

class Texture;

// One run of rich text with a single style, or an inline sprite.
struct TextSpan {
    std::string text; // UTF-8; empty for an inline sprite
    float size = 36;  // pixels
    bool bold = false;
    Color color = Color::White();
    std::shared_ptr<Texture> sprite; // inline sprite, drawn size x size, tinted by color
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutParams {
    float width = 0;   // box width in pixels
    float height = 0;  // box height in pixels
    bool wrap = true;  // break lines at the box width
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1.0f; // multiple of the line height
};

// A positioned piece of the laid-out text: a shaped run or an inline sprite.
// rect is relative to the box's top-left corner, y down, in pixels.
struct TextPiece {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Color color; // multiplies the texture (runs are rendered white)
};

struct TextLayoutResult {
    std::vector<TextPiece> pieces;
    int lineCount = 0;
    Vector2 preferredSize; // of the text unwrapped in width, wrapped in height
};

} // namespace tg
