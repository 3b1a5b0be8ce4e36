#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    // Throws std::length_error for inputs beyond what OpenSSL takes in one call (1.5 GiB).
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Strict: the length must be a multiple of 4 and every character must be of the
    // alphabet, with "=" only as one or two final padding characters. Nothing is
    // skipped, not even white space. Empty on any violation.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    // The same into bytes, whose room is reused; false (bytes unspecified) on any violation.
    static bool Decode(std::string_view text, std::string& bytes);
    // The same within the text's own buffer: the text becomes its bytes, or is
    // left as it was on any violation (false).
    static bool DecodeInPlace(std::string& text);
};

} // namespace tg
