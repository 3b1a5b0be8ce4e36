#pragma once

#include <string>
#include <string_view>

namespace tg {

// Case and normal forms of UTF-8 texts, in the invariant (root) locale.
class UnicodeText {
public:
    // Lower case by the root locale's full case mapping (Latin, Cyrillic, Greek ...).
    static std::string ToLower(std::string_view utf8);
    // Canonical composition (NFC), so that a kana and its separate voicing
    // mark compare equal to the composed kana.
    static std::string ToNfc(std::string_view utf8);
    // Whether the whole text matches the ICU regular expression, whose \w,
    // \d and classes take letters and digits of every script. A pattern that
    // does not compile matches nothing.
    static bool FullMatch(std::string_view utf8, std::string_view pattern);
};

} // namespace tg
