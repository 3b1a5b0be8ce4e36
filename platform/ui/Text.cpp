#include "platform/ui/Text.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/TextEngine.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <array>

namespace tg {
namespace {

// The canvas scale: the root's. Local scales below it (punch tweens) do not
// re-render the glyphs.
float CanvasScale(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return std::max(root->Transform().localScale.x, 0.01f);
}

} // namespace

Text::Settings Text::Current(Vector2 size) const {
    return {fontSize,  lineSpacing, color.r,  color.g,   color.b,  CanvasScale(Owner()),
            size, alignment, bold, wrap, upperCase, richText,
            UiSystem::Get().GetTextEngine()};
}

TextLayoutParams Text::Params(const Settings& s) {
    TextLayoutParams p;
    p.width = s.size.x * s.scale;
    p.height = s.size.y * s.scale;
    p.wrap = s.wrap;
    static constexpr HorizontalAlign Horizontal[3] = {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right};
    static constexpr VerticalAlign Vertical[3] = {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom};
    p.horizontal = Horizontal[static_cast<int>(s.alignment) % 3];
    p.vertical = Vertical[static_cast<int>(s.alignment) / 3];
    p.lineSpacing = s.lineSpacing;
    return p;
}

void Text::BuildSpans(std::string_view source, const Settings& s, std::vector<TextSpan>& out) const {
    TextSpan base;
    base.size = s.fontSize;
    base.bold = s.bold;
    base.color = {s.red, s.green, s.blue, 1};
    RichText::Parse(source, base, {s.richText, s.upperCase}, out);
    for (TextSpan& span : out) span.size *= s.scale;
}

const TextLayoutResult& Text::Layout(Vector2 size) {
    const Settings now = Current(size);
    if (valid_ && now == laidOut_ && text == laidOutText_) return layout_;
    laidOut_ = now;
    laidOutText_ = text;
    valid_ = true;
    layout_ = {};
    if (laidOut_.engine && !text.empty()) {
        BuildSpans(text, laidOut_, spans_);
        layout_ = laidOut_.engine->Layout(spans_, Params(laidOut_));
    }
    return layout_;
}

int Text::LineCount() { return Layout(Transform().Size()).lineCount; }

int Text::CountLines(std::string_view otherText) {
    const Settings s = Current(Transform().Size());
    if (!s.engine || otherText.empty()) return 0;
    std::vector<TextSpan> spans;
    BuildSpans(otherText, s, spans);
    return s.engine->CountLines(spans, Params(s));
}

float Text::PreferredWidth() { return Layout(Transform().Size()).preferredSize.x / laidOut_.scale; }
float Text::PreferredHeight() { return Layout(Transform().Size()).preferredSize.y / laidOut_.scale; }

LayoutSizes Text::LayoutSizesAlong(int axis) { return {0, axis == 0 ? PreferredWidth() : PreferredHeight(), -1}; }

Rect Text::CaretRect() {
    const Rect r = Transform().LocalRect();
    const TextLayoutResult& layout = Layout(r.Size());
    const float s = laidOut_.scale;
    if (!layout.pieces.empty()) {
        const Rect& last = layout.pieces.back().rect; // y down
        return {r.x + last.Right() / s, r.Top() - (last.y + last.height) / s, 0, last.height / s};
    }
    // Empty: where the first line would start.
    const float line = fontSize * 1.2f;
    const float top = r.Top() - (r.height - line) * VerticalFraction(alignment);
    return {r.x + r.width * HorizontalFraction(alignment), top - line, 0, line};
}

void Text::Draw(DrawList& list, float alpha, const Placement& at) {
    const TextLayoutResult& layout = Layout(at.rect.Size());
    if (layout.pieces.empty()) return;
    const Affine2D& toWorld = at.toWorld;
    const Rect& r = at.rect;
    const float s = laidOut_.scale;
    Color multiply = tint;
    multiply.a *= color.a * alpha;
    for (const TextPiece& piece : layout.pieces) {
        // Piece rects are y-down from the box's top-left, in layout pixels.
        const float left = r.x + piece.rect.x / s, right = left + piece.rect.width / s;
        const float top = r.Top() - piece.rect.y / s, bottom = top - piece.rect.height / s;
        if (!list.CanShow(toWorld, {left, bottom, right - left, top - bottom})) continue;
        const Color c = piece.color * multiply;
        const std::array<Vertex, 4> v{Vertex{toWorld.Apply({left, bottom}), c, {0, 1}},
                                      Vertex{toWorld.Apply({left, top}), c, {0, 0}},
                                      Vertex{toWorld.Apply({right, top}), c, {1, 0}},
                                      Vertex{toWorld.Apply({right, bottom}), c, {1, 1}}};
        list.AddFan(piece.texture.get(), v);
    }
}

} // namespace tg
