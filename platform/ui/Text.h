#pragma once

#include "platform/render/TextLayout.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

#include <string>
#include <string_view>
#include <vector>

namespace tg {

class TextEngine;

// A label: UTF-8 text laid out in its rect by the UiSystem's text engine, with
// the rich-text subset of RichText. Glyphs are made at the canvas's scale, so
// they are sharp on any screen. The layout is kept until the text, its style
// or its rect change; colour alpha changes (fades) keep it too.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    float fontSize = 36; // reference units
    bool bold = false;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true; // false: lines run past the rect's width
    float lineSpacing = 1;
    bool upperCase = false;
    bool richText = true;

    // Lines of the current text in the current rect.
    int LineCount();
    // Lines that some other text would take in this label's rect and style.
    int CountLines(std::string_view otherText);
    // Of the text unwrapped, and wrapped at the rect's width.
    float PreferredWidth();
    float PreferredHeight();
    // A zero-width box after the last character, local coordinates (input carets).
    Rect CaretRect();

    void Draw(DrawList& list, float alpha, const Placement& at) override;
    LayoutSizes LayoutSizesAlong(int axis) override;

private:
    // What the layout depends on besides the text.
    struct Settings {
        float fontSize, lineSpacing, red, green, blue, scale;
        Vector2 size;
        Alignment alignment;
        bool bold, wrap, upperCase, richText;
        TextEngine* engine;
        bool operator==(const Settings&) const = default;
    };

    Settings Current(Vector2 size) const;
    // Of the current text and settings in a rect of this size (the rect's own).
    const TextLayoutResult& Layout(Vector2 size);
    void BuildSpans(std::string_view source, const Settings& settings, std::vector<TextSpan>& out) const;
    static TextLayoutParams Params(const Settings& settings);

    Settings laidOut_{};
    std::string laidOutText_;
    bool valid_ = false;
    std::vector<TextSpan> spans_;
    TextLayoutResult layout_;
};

} // namespace tg
