#pragma once

#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace tg {

// A label that shows Arabic or Farsi text broken into lines right to left at
// its current size. Its text is written as to any label; what it shows (and
// what the layout measures) is that text laid out for its formatting language,
// or the text itself for Latin.
class RtlText : public Text {
public:
    enum class FormattingLanguage { Latin = 0, Arabic = 1, Farsi = 2 };

    FormattingLanguage formattingLanguage = FormattingLanguage::Latin;

    // The text as shown at the label's current size.
    const std::string& DisplayedText();

    void Draw(DrawList& list, float alpha, const Placement& at) override;
    LayoutSizes LayoutSizesAlong(int axis) override;

private:
    // What the layout depends on besides the written text.
    struct Settings {
        FormattingLanguage language;
        Vector2 size;
        float fontSize;
        bool bold, wrap, upperCase, richText;
        const TextEngine* engine;
        bool operator==(const Settings&) const = default;
    };

    void Refresh();

    std::string written_; // the text as written
    std::string shown_;   // as laid out, also held in text while it is shown
    std::optional<Settings> laidOut_;
};

} // namespace tg
