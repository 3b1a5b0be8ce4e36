#include "tools/pictures/PngEncoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <string>

namespace tg {

std::vector<std::uint8_t> PngEncoder::Encode(std::span<const std::uint8_t> rgba, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("PNG: ") + SDL_GetError());
    // Deflate never grows image data by more than a small fraction.
    std::vector<std::uint8_t> bytes(rgba.size() + rgba.size() / 8 + 4096);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    const bool saved = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    const Sint64 size = out ? SDL_RWtell(out) : -1;
    if (out) SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (!saved || size <= 0) throw std::runtime_error(std::string("PNG: ") + IMG_GetError());
    bytes.resize(std::size_t(size));
    return bytes;
}

} // namespace tg
