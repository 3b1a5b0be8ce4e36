#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Conversions between UTF-8, UTF-16 and code points. Invalid input (stray or
// truncated UTF-8 sequences, overlong forms, encoded surrogates, lone UTF-16
// surrogates, code points past U+10FFFF) becomes U+FFFD, one per maximal invalid
// subpart as Unicode recommends; nothing throws.
class Utf {
public:
    static constexpr char32_t Replacement = U'\uFFFD';

    // Decodes the code point at index and moves index past it (always by at least
    // one byte). index must be below text.size().
    static char32_t Next(std::string_view text, std::size_t& index);

    static std::u16string ToUtf16(std::string_view utf8);
    static std::u32string ToUtf32(std::string_view utf8);
    // Appends the code points to out (a buffer reused across calls).
    static void Decode(std::string_view utf8, std::vector<char32_t>& out);
    static std::string ToUtf8(std::u16string_view utf16);
    static std::string ToUtf8(std::u32string_view utf32);
    static void Append(std::string& utf8, char32_t codePoint);

    // Length in UTF-16 code units, the unit in which texts count characters: a
    // character outside the Basic Multilingual Plane counts 2.
    static std::size_t Utf16Length(std::string_view utf8);
    // The part of the text from UTF-16 unit start, count units long (clamped to
    // the text). A cut through a surrogate pair leaves U+FFFD for its half.
    static std::string Utf16Substring(std::string_view utf8, std::size_t start,
                                      std::size_t count = std::u16string::npos);
};

} // namespace tg
