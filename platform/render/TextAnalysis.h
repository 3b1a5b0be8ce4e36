#pragma once

#include "platform/render/TextLayout.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class FontChain;

// One code point of a paragraph and what layout needs to know of it.
struct TextChar {
    char32_t code = 0;
    int span = 0;             // its TextSpan
    int font = 0;             // link in the font chain
    std::uint32_t script = 0; // hb_script_t of its run; the Japanese scripts all count as Han
    std::uint8_t level = 0;   // bidi embedding level, odd for right to left
    bool sprite = false;      // an inline sprite (code U+FFFC)
    bool space = false;       // a breaking space
    bool clusterStart = true; // a line may break here inside a word that is too long
    bool breakBefore = false; // a line may break here between words
};

struct TextParagraph {
    std::vector<TextChar> chars;
    int span = 0; // where it starts: an empty paragraph's line takes that span's size
    // The characters in UTF-8, and where each starts in it (one more for the
    // end), so a run's text is a view, not a new string.
    std::string utf8;
    std::vector<int> offsets;
    std::string_view Text(int begin, int end) const {
        return std::string_view(utf8).substr(offsets[begin], offsets[end] - offsets[begin]);
    }
};

// Unicode analysis for layout: paragraphs at "\n", bidi levels (FriBidi, base
// direction from the first strong character), scripts (HarfBuzz), the font of
// each character cluster, and line-break opportunities at spaces, around CJK
// characters (with the usual kinsoku exceptions) and around sprites.
class TextAnalysis {
public:
    // Into paragraphs, whose buffers are reused.
    static void Paragraphs(std::span<const TextSpan> spans, FontChain& fonts, std::vector<TextParagraph>& paragraphs);
    static bool IsRightToLeft(const std::string& utf8);
    // The visual order of a line's runs from their levels (rule L2 of UAX #9).
    static void VisualOrder(std::span<const std::uint8_t> levels, std::vector<int>& order);
};

} // namespace tg
