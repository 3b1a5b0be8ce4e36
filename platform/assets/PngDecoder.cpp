#include "platform/assets/PngDecoder.h"

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace tg {
namespace {

// A picture's stated size decides what the decoder allocates.
constexpr std::uint64_t MaxPicturePixels = 4096u * 4096u;

std::uint32_t BigEndian32(const std::byte* at) {
    return std::to_integer<std::uint32_t>(at[0]) << 24 | std::to_integer<std::uint32_t>(at[1]) << 16 |
           std::to_integer<std::uint32_t>(at[2]) << 8 | std::to_integer<std::uint32_t>(at[3]);
}

// Empty when the bytes start as a PNG of a sane size, else the reason. The
// decoder picks a format by its own look at the bytes, whatever it is told.
std::string PngProblem(std::span<const std::byte> bytes) {
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, sizeof signature) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return "not a PNG picture";
    const std::uint64_t width = BigEndian32(bytes.data() + 16), height = BigEndian32(bytes.data() + 20);
    if (width == 0 || height == 0 || width * height > MaxPicturePixels)
        return "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    return {};
}

} // namespace

std::optional<RgbaImage> PngDecoder::Decode(std::span<const std::byte> bytes, std::string& error) {
    if (error = PngProblem(bytes); !error.empty()) return std::nullopt;
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        error = IMG_GetError();
        return std::nullopt;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(rgba, SDL_FreeSurface);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    RgbaImage image{rgba->w, rgba->h, {}};
    try {
        image.pixels.resize(row * rgba->h);
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return std::nullopt;
    }
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) std::memcpy(image.pixels.data() + y * row, source + y * rgba->pitch, row);
    return image;
}

} // namespace tg
