#include "platform/render/Renderer.h"

#include <cstring>
#include <vector>

namespace tg {

std::shared_ptr<Texture> Renderer::CreateTextureArgb(int width, int height, const void* argb, int pitch) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t word;
            std::memcpy(&word, static_cast<const std::uint8_t*>(argb) + std::size_t(y) * pitch + std::size_t(x) * 4, 4);
            rgba.insert(rgba.end(), {std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word), std::uint8_t(word >> 24)});
        }
    return CreateTexture(width, height, rgba.data());
}

} // namespace tg
