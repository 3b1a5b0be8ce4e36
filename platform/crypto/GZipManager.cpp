#include "platform/crypto/GZipManager.h"

#include "platform/core/Utf.h"
#include "platform/crypto/Md5.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tg {

std::string GZipManager::MD5(std::span<const std::uint8_t> bytes) {
    std::string hex = Md5::Hex(bytes);
    std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
    return hex;
}

std::string GZipManager::MD5(std::string_view text) {
    std::vector<std::uint8_t> ascii;
    ascii.reserve(text.size());
    for (char16_t c : Utf::ToUtf16(text)) ascii.push_back(c < 0x80 ? static_cast<std::uint8_t>(c) : '?');
    return MD5(ascii);
}

} // namespace tg
