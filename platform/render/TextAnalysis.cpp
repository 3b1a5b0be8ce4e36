/*
 * Turns styled spans into paragraphs of code points, each tagged with what line breaking, font
 * choice and drawing need. Paragraphs splits the text at newlines and hands each piece to Analyse,
 * which builds its UTF-8 copy and then resolves breaks, fonts, scripts and bidi levels in place on
 * the same characters. Breaks come before fonts, because fonts are chosen cluster by cluster from
 * the clusterStart flags. VisualOrder serves a later step, when the runs of a finished line are
 * known. The static work buffers are thread_local, so threads do not share them.
 */
#include "platform/render/TextAnalysis.h"

#include "platform/render/FontChain.h"
#include "platform/core/Utf.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <string_view>

namespace tg {
namespace {

constexpr char32_t kObject = 0xFFFC, kZwj = 0x200D, kEmojiStyle = 0xFE0F, kKeycap = 0x20E3;

// Kinsoku: characters a line may not start with, and ones it may not end with.
constexpr std::u32string_view kNoStart = U")]}〕〉》」』】〙〗〟’”｠»ヽヾーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖ々〻‐゠–〜？！‼⁇⁈⁉・、:;,.。）］｝，．：；";
constexpr std::u32string_view kNoEnd = U"([{〔〈《「『【〘〖〝‘“｟«（［｛";

hb_unicode_funcs_t* Unicode() { return hb_unicode_funcs_get_default(); }

bool IsMark(char32_t c) {
    switch (hb_unicode_general_category(Unicode(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
    default: return false;
    }
}

// Code points that belong to the cluster of the code point before them.
bool ExtendsCluster(char32_t previous, char32_t c) {
    // The joiner, skin tones and tag characters are not marks by category, hence the tests by
    // value. The joiner glues on both sides: man, U+200D, woman is one cluster, since the second
    // and third each extend what is before them.
    return IsMark(c) || c == kZwj || previous == kZwj || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

// The three excluded characters are no-break spaces, which must keep their neighbours on one line.
bool IsSpace(char32_t c) {
    return hb_unicode_general_category(Unicode(), c) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR && c != 0x00A0 &&
           c != 0x2007 && c != 0x202F;
}

// Characters written without spaces, between which lines may break: CJK
// ideographs, kana and their punctuation, full-width forms, emoji.
bool IsIdeographic(char32_t c) {
    // Hangul syllables (from U+AC00) lie outside these ranges, so Korean words break at their
    // spaces.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) || (c >= 0x2600 && c <= 0x27BF) ||
           (c >= 0x1F000 && c <= 0x1FAFF);
}

bool IsWeakScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// Japanese mixes kanji and kana within a word, and a run ends where the script changes; counting
// kana as Han keeps 食べる in one run.
hb_script_t RunScript(char32_t c) {
    const hb_script_t s = hb_unicode_script(Unicode(), c);
    return s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA ? HB_SCRIPT_HAN : s;
}

// Weak characters (spaces, digits, punctuation, marks, emoji) take the script
// before them, or the first one after them at the start.
void ResolveScripts(std::vector<TextChar>& chars) {
    // INVALID means no strong character so far. In "12 ab" the first three characters get INVALID,
    // then the Latin a fills them from index 0; from then on last is set and the back-fill does
    // not run again.
    hb_script_t last = HB_SCRIPT_INVALID;
    std::size_t pending = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const hb_script_t s = RunScript(chars[i].code);
        if (IsWeakScript(s)) {
            chars[i].script = last;
            continue;
        }
        if (last == HB_SCRIPT_INVALID) {
            for (; pending < i; ++pending) chars[pending].script = s;
        }
        chars[i].script = last = s;
    }
    // Nothing but weak characters, as in "123": the INVALID placeholder must not stay in them.
    if (last == HB_SCRIPT_INVALID) {
        for (auto& ch : chars) ch.script = HB_SCRIPT_COMMON;
    }
}

void ResolveLevels(std::vector<TextChar>& chars) {
    const auto n = FriBidiStrIndex(chars.size());
    // Kept between calls: a screen of labels analyses hundreds a frame.
    static thread_local std::vector<FriBidiChar> codes;
    static thread_local std::vector<FriBidiCharType> types;
    static thread_local std::vector<FriBidiBracketType> brackets;
    static thread_local std::vector<FriBidiLevel> levels;
    codes.resize(chars.size());
    types.resize(chars.size());
    brackets.resize(chars.size());
    levels.resize(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) codes[i] = chars[i].code;
    fribidi_get_bidi_types(codes.data(), n, types.data());
    // Bracket types are worked out from the bidi types, so the call above has to come first.
    fribidi_get_bracket_types(codes.data(), n, types.data(), brackets.data());
    // Neutral, so the first strong character sets the base direction; text without one is laid out
    // left to right.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero is FriBidi's sign of failure. Level 0 throughout then keeps the paragraph left to right
    // in logical order.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data())) {
        std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
    }
    for (std::size_t i = 0; i < chars.size(); ++i) chars[i].level = std::uint8_t(levels[i]);
}

// Each cluster takes the first font with its base character. Weak characters
// stay in the font before them when it has them, so "مرحبا بك" is one run, but
// never in a colour font, whose digits and signs are pictures.
void ResolveFonts(std::vector<TextChar>& chars, FontChain& fonts) {
    int previousFont = -1;
    for (std::size_t begin = 0; begin < chars.size();) {
        std::size_t end = begin + 1;
        bool emoji = false;
        // Looks over the whole cluster before choosing, as the sign that asks for a picture
        // follows its base: in "1", U+FE0F, U+20E3 the digit alone looks like plain text.
        for (; end < chars.size() && !chars[end].clusterStart; ++end) {
            const char32_t c = chars[end].code;
            emoji = emoji || c == kEmojiStyle || c == kKeycap || (c >= 0x1F3FB && c <= 0x1F3FF);
        }
        const char32_t base = chars[begin].code;
        int font = 0;
        if (chars[begin].sprite) {
            // A sprite needs no font. The -1 also becomes previousFont, so the next cluster looks
            // up its own.
            font = -1;
        } else if (!emoji && previousFont >= 0 && !fonts.IsColor(previousFont) &&
                   IsWeakScript(hb_unicode_script(Unicode(), base)) && fonts.Provides(previousFont, base)) {
            font = previousFont;
        } else {
            font = fonts.Find(base, emoji);
        }
        for (std::size_t i = begin; i < end; ++i) chars[i].font = font;
        previousFont = font;
        begin = end;
    }
}

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// One pass in logical order, since each character depends on the cluster before it. A sprite and
// the character right after it keep clusterStart at its default, true.
void ResolveBreaks(std::vector<TextChar>& chars) {
    char32_t base = 0;         // of the cluster before
    bool halfFlag = false;     // the cluster before is one regional indicator, waiting for its pair
    for (std::size_t i = 0; i < chars.size(); ++i) {
        TextChar& ch = chars[i];
        ch.space = !ch.sprite && IsSpace(ch.code);
        if (i > 0 && !ch.sprite && !chars[i - 1].sprite) {
            // Regional indicators pair up from the start: of four in a row, the second and fourth
            // join the one before, giving two flags, because halfFlag is cleared once a pair is
            // full.
            ch.clusterStart = !ExtendsCluster(chars[i - 1].code, ch.code) && !(halfFlag && IsRegionalIndicator(ch.code));
        }
        halfFlag = ch.clusterStart && IsRegionalIndicator(ch.code);
        if (!ch.clusterStart) continue;
        // Breaks go before words, not before spaces, so spaces stay at the end of the line they
        // follow.
        if (i > 0 && !ch.space) {
            const TextChar& previous = chars[i - 1];
            // After a space or beside a sprite a break is allowed whatever the kinsoku lists say.
            // Elsewhere one side must be ideographic: in 「日」 there is no break after 「 or before
            // 」. The left side is judged by base, not by the previous code point, so a mark on a
            // character does not hide it.
            ch.breakBefore = previous.space || ch.sprite || previous.sprite ||
                             ((IsIdeographic(base) || IsIdeographic(ch.code)) &&
                              kNoStart.find(ch.code) == std::u32string_view::npos &&
                              kNoEnd.find(base) == std::u32string_view::npos);
        }
        base = ch.code;
    }
}

void Analyse(TextParagraph& paragraph, FontChain& fonts) {
    auto& chars = paragraph.chars;
    paragraph.utf8.clear();
    paragraph.offsets.clear();
    for (const TextChar& ch : chars) {
        // A sprite is written as U+FFFC like other characters, so offsets keeps one entry per
        // character plus the end, also in an empty paragraph.
        paragraph.offsets.push_back(int(paragraph.utf8.size()));
        Utf::Append(paragraph.utf8, ch.code);
    }
    paragraph.offsets.push_back(int(paragraph.utf8.size()));
    if (chars.empty()) return;
    ResolveBreaks(chars);
    ResolveFonts(chars, fonts);
    ResolveScripts(chars);
    ResolveLevels(chars);
}

} // namespace

void TextAnalysis::Paragraphs(std::span<const TextSpan> spans, FontChain& fonts, std::vector<TextParagraph>& paragraphs) {
    std::size_t count = 1;
    // Gives the paragraph at count - 1, adding one if the vector is too short. Adding may move the
    // others, so current must be set again from each call.
    const auto next = [&]() -> TextParagraph& {
        if (paragraphs.size() < count) paragraphs.emplace_back();
        TextParagraph& paragraph = paragraphs[count - 1];
        paragraph.chars.clear();
        paragraph.span = 0;
        return paragraph;
    };
    TextParagraph* current = &next();
    static thread_local std::vector<char32_t> codes;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const int span = int(s);
        // An empty paragraph passes to each further span, so it ends up with the span of its first
        // character or, if it stays empty, with the last span reached.
        if (current->chars.empty()) current->span = span;
        if (spans[s].text.empty()) {
            if (spans[s].sprite) current->chars.push_back({.code = kObject, .span = span, .sprite = true});
            continue;
        }
        codes.clear();
        Utf::Decode(spans[s].text, codes);
        for (char32_t c : codes) {
            if (c == '\n') {
                ++count;
                current = &next();
                current->span = span;
            } else if (c == '\t') {
                current->chars.push_back({.code = ' ', .span = span});
            } else if (hb_unicode_general_category(Unicode(), c) != HB_UNICODE_GENERAL_CATEGORY_CONTROL) {
                current->chars.push_back({.code = c, .span = span});
            }
        }
    }
    // Drops paragraphs left over from a longer text laid out before.
    paragraphs.resize(count);
    for (auto& paragraph : paragraphs) Analyse(paragraph, fonts);
}

bool TextAnalysis::IsRightToLeft(const std::string& utf8) {
    std::vector<char32_t> codes;
    Utf::Decode(utf8, codes);
    std::vector<FriBidiChar> chars(codes.begin(), codes.end());
    std::vector<FriBidiCharType> types(chars.size());
    fribidi_get_bidi_types(chars.data(), FriBidiStrIndex(chars.size()), types.data());
    // Text without a strong character, such as "123", has a neutral direction and gives false.
    return fribidi_get_par_direction(types.data(), FriBidiStrIndex(types.size())) == FRIBIDI_PAR_RTL;
}

void TextAnalysis::VisualOrder(std::span<const std::uint8_t> levels, std::vector<int>& order) {
    order.resize(levels.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    if (levels.empty()) return;
    const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
    // Stays 255 when no level is odd; the loop below then does not run and the order remains
    // logical.
    std::uint8_t lowestOdd = 255;
    for (auto level : levels) {
        if (level % 2) lowestOdd = std::min(lowestOdd, level);
    }
    // From the highest level down to the lowest odd one, reverse every run of
    // items at that level or above.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        // With levels 1, 2, 2 the pass for 2 gives 0, 2, 1 and the pass for 1 gives 1, 2, 0: the
        // two inner runs, turned twice, read left to right again.
        for (std::size_t i = 0; i < order.size();) {
            // Levels are looked up through order, as earlier passes have already moved items.
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            i = end;
        }
    }
}

} // namespace tg
