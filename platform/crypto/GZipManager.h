#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tg {

class GZipManager {
public:
    // The MD5 digest as 32 upper-case hexadecimal digits.
    static std::string MD5(std::span<const std::uint8_t> bytes);
    // Over the ASCII bytes of the text; each other UTF-16 unit counts as '?'.
    static std::string MD5(std::string_view text);
};

} // namespace tg
