#include "platform/core/Utf.h"

namespace tg {

char32_t Utf::Next(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) return lead;
    // Sequence length and the allowed range of the second byte, which rules out
    // overlong forms, surrogates and values past U+10FFFF.
    int length;
    unsigned char low = 0x80, high = 0xBF;
    char32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return Replacement;
    }
    for (int i = 1; i < length; ++i) {
        if (index >= text.size()) return Replacement;
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte < low || byte > high) return Replacement; // the byte starts the next character
        cp = cp << 6 | (byte & 0x3F);
        ++index;
        low = 0x80;
        high = 0xBF;
    }
    return cp;
}

std::u16string Utf::ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = Next(utf8, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

void Utf::Decode(std::string_view utf8, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < utf8.size();) out.push_back(Next(utf8, i));
}

std::u32string Utf::ToUtf32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out += Next(utf8, i);
    return out;
}

void Utf::Append(std::string& utf8, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = Replacement;
    if (cp < 0x80) {
        utf8 += static_cast<char>(cp);
    } else if (cp < 0x800) {
        utf8 += static_cast<char>(0xC0 | cp >> 6);
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        utf8 += static_cast<char>(0xE0 | cp >> 12);
        utf8 += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | cp >> 18);
        utf8 += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            Append(out, unit); // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

std::string Utf::ToUtf8(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size());
    for (const char32_t cp : utf32) Append(out, cp);
    return out;
}

std::size_t Utf::Utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < utf8.size();) length += Next(utf8, i) >= 0x10000 ? 2 : 1;
    return length;
}

std::string Utf::Utf16Substring(std::string_view utf8, std::size_t start, std::size_t count) {
    const std::u16string utf16 = ToUtf16(utf8);
    if (start >= utf16.size()) return {};
    return ToUtf8(std::u16string_view(utf16).substr(start, count));
}

} // namespace tg
