#include "data/ColorFunc.h"

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/Utf.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace tg {

float ColorFunc::HexToNormalizedFloat(std::string_view hex) {
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    const auto [stop, error] = std::from_chars(hex.data(), end, value, 16);
    if (hex.empty() || error != std::errc{} || stop != end)
        throw std::invalid_argument(Format::Str("ColorFunc:HexToNormalizedFloat() '{0}' is not hexadecimal", hex));
    return static_cast<float>(value) / 255.0f;
}

std::string ColorFunc::NormalizedFloatToHex(float value) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t rounded = Rounding::RoundToInt(value * 255.0f);
    // A negative channel is written as its 32-bit two's complement, as a
    // hexadecimal integer format does.
    const auto channel = static_cast<std::uint32_t>(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(rounded, Limits::min(), Limits::max())));
    char digits[9];
    std::snprintf(digits, sizeof digits, "%02X", channel);
    return digits;
}

Color ColorFunc::GetColorFromString(std::string_view text) {
    if (text.size() < 6)
        throw std::invalid_argument(Format::Str("ColorFunc:GetColorFromString() '{0}' is too short", text));
    Color color;
    color.r = HexToNormalizedFloat(text.substr(0, 2));
    color.g = HexToNormalizedFloat(text.substr(2, 2));
    color.b = HexToNormalizedFloat(text.substr(4, 2));
    color.a = Utf::Utf16Length(text) == 8 ? HexToNormalizedFloat(text.substr(6, 2)) : 1.0f;
    return color;
}

std::string ColorFunc::GetStringFromColor(const Color& color) {
    return NormalizedFloatToHex(color.r) + NormalizedFloatToHex(color.g) + NormalizedFloatToHex(color.b) +
           NormalizedFloatToHex(color.a);
}

} // namespace tg
