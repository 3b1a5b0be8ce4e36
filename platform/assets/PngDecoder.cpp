#include "platform/assets/PngDecoder.h"

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstring>

namespace tg {

std::optional<RgbaImage> PngDecoder::Decode(std::span<const std::byte> bytes, std::string& error) {
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        error = IMG_GetError();
        return std::nullopt;
    }
    RgbaImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) std::memcpy(image.pixels.data() + y * row, source + y * rgba->pitch, row);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace tg
