#pragma once

#include "platform/assets/RgbaImage.h"

#include <cstddef>
#include <span>
#include <optional>
#include <string>

namespace tg {

// PNG bytes to straight RGBA pixels (libpng).
class PngDecoder {
public:
    // Nothing, and the decoder's reason in `error`, when the bytes are no PNG.
    static std::optional<RgbaImage> Decode(std::span<const std::byte> bytes, std::string& error);
};

} // namespace tg
