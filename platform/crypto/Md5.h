#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tg {

class Md5 {
public:
    // The digest as 32 lower-case hexadecimal digits.
    static std::string Hex(std::span<const std::uint8_t> bytes);
};

} // namespace tg
