#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tg {

// Display forms of texts in the learner's language where the font renderer
// alone does not give them: right-to-left shaping of Arabic and Persian (vowel
// marks hidden, digits as Arabic-Indic digits) and glyph reordering of Hindi.
// The localization subsystem installs the real shapers; until then both calls
// return the text unchanged, which our renderer, shaping with HarfBuzz and
// reordering with FriBidi itself, displays correctly.
class NativeTextShaper {
public:
    using RightToLeftShaper = std::function<std::string(std::string_view text, bool persian)>;
    using HindiCorrector = std::function<std::string(std::string_view text)>;

    // persian selects the Persian variant (Farsi) instead of the Arabic one.
    static std::string ShapeRightToLeft(std::string_view text, bool persian);
    static std::string CorrectHindi(std::string_view text);

    // An empty function restores the pass-through.
    static void SetRightToLeftShaper(RightToLeftShaper shaper);
    static void SetHindiCorrector(HindiCorrector corrector);
};

} // namespace tg
