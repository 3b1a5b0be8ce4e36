#include "shell/localization/ArabicShaper.h"

#include "platform/core/Utf.h"

#include <unicode/uchar.h>

namespace tg {
namespace {

constexpr std::string_view kRightToLeftMark = "\u200F";

// The length of the rich-text tag at i, or 0 when none starts there.
std::size_t TagLength(std::string_view text, std::size_t i) {
    if (text[i] != '<') return 0;
    const std::size_t close = text.find_first_of(">\n", i + 1);
    return close != std::string_view::npos && text[close] == '>' ? close + 1 - i : 0;
}

bool IsArabicMark(char32_t c) {
    if (u_charType(UChar32(c)) != U_NON_SPACING_MARK) return false;
    const UBlockCode block = ublock_getCode(UChar32(c));
    return block == UBLOCK_ARABIC || block == UBLOCK_ARABIC_SUPPLEMENT || block == UBLOCK_ARABIC_EXTENDED_A;
}

char32_t PersianLetter(char32_t c) {
    switch (c) {
    case U'\u064A': // yeh
    case U'\u0649': // alef maksura
        return U'\u06CC';
    case U'\u0643': return U'\u06A9'; // kaf becomes keheh
    default: return c;
    }
}

bool StartsLeftToRight(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        if (const std::size_t tag = TagLength(line, i)) {
            i += tag;
            continue;
        }
        switch (u_charDirection(UChar32(Utf::Next(line, i)))) {
        case U_LEFT_TO_RIGHT: return true;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC: return false;
        default: break;
        }
    }
    return false;
}

} // namespace

std::string ArabicShaper::Shape(std::string_view text, bool persian) {
    std::string out;
    out.reserve(text.size() + kRightToLeftMark.size());
    std::size_t paragraph = 0; // where the current paragraph starts in out
    const auto endParagraph = [&] {
        if (StartsLeftToRight(std::string_view(out).substr(paragraph))) out.insert(paragraph, kRightToLeftMark);
    };
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t tag = TagLength(text, i)) {
            out.append(text.substr(i, tag));
            i += tag;
            continue;
        }
        char32_t c = Utf::Next(text, i);
        if (c == '\n') {
            endParagraph();
            out += '\n';
            paragraph = out.size();
            continue;
        }
        if (IsArabicMark(c)) continue;
        if (c >= '0' && c <= '9')
            c = (persian ? U'\u06F0' : U'\u0660') + (c - '0');
        else if (persian)
            c = PersianLetter(c);
        Utf::Append(out, c);
    }
    endParagraph();
    return out;
}

void ArabicShaper::MarkRightToLeft(std::string& line) {
    if (StartsLeftToRight(line)) line.insert(0, kRightToLeftMark);
}

} // namespace tg
