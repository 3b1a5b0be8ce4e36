#include "platform/assets/PngDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

namespace tg {
namespace {

// One kind of PNG file: how its pixels are stored.
struct Kind {
    const char* name;
    int colorType;
    int bitDepth;
    bool transparency = false; // a tRNS chunk: palette alphas or one transparent colour
    bool interlaced = false;
    int width = 13, height = 7;
};

void Append(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::byte>*>(png_get_io_ptr(png));
    const auto* bytes = reinterpret_cast<const std::byte*>(data);
    out->insert(out->end(), bytes, bytes + count);
}

void NoFlush(png_structp) {}

// A picture of that kind (13 × 7 unless told) whose samples come from a few
// values, so that the transparent colour occurs; `samples` receives its rows' bytes.
std::vector<std::byte> Write(const Kind& kind, std::vector<png_byte>* samples = nullptr) {
    const int width = kind.width, height = kind.height;
    std::vector<std::byte> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const int entries = 1 << std::min(kind.bitDepth, 8);
    std::vector<png_color> palette(entries);
    for (int i = 0; i < entries; ++i) palette[i] = {png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 5)};
    const png_byte alphas[] = {0, 128, 255, 7};
    const png_color_16 colour{0, 17, 200, 255, 200};
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), entries);
    if (kind.transparency)
        png_set_tRNS(png, info, alphas, kind.colorType == PNG_COLOR_TYPE_PALETTE ? 4 : 0,
                     kind.colorType == PNG_COLOR_TYPE_PALETTE ? nullptr : &colour);
    png_write_info(png, info);
    const int channels = kind.colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : kind.colorType == PNG_COLOR_TYPE_RGB     ? 3
                         : kind.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                      : 1;
    const std::size_t rowBytes = (std::size_t(width) * channels * kind.bitDepth + 7) / 8;
    static constexpr png_byte values[] = {0, 17, 200, 255};
    std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(rowBytes));
    unsigned seed = 12345;
    for (auto& row : rows)
        for (png_byte& b : row) {
            seed = seed * 1103515245 + 12345;
            b = kind.bitDepth == 16 || (kind.colorType != PNG_COLOR_TYPE_PALETTE && kind.bitDepth == 8)
                    ? values[(seed >> 16) % 4]
                    : png_byte(seed >> 16);
        }
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    if (samples)
        for (auto& row : rows) samples->insert(samples->end(), row.begin(), row.end());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What SDL2_image makes of the same bytes, as RGBA.
std::vector<std::uint8_t> Judge(const std::vector<std::byte>& bytes, int& width, int& height) {
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG");
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) return {};
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

TEST(PngDecoderTest, EveryKindOfPngDecodesToTheRgbaAnOutsideDecoderSees) {
    const Kind kinds[] = {
        {"rgba 8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"rgba 16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"rgb 8", PNG_COLOR_TYPE_RGB, 8},
        {"rgb 8, a transparent colour", PNG_COLOR_TYPE_RGB, 8, true},
        {"rgb 16, interlaced", PNG_COLOR_TYPE_RGB, 16, false, true},
        {"palette 8, alphas", PNG_COLOR_TYPE_PALETTE, 8, true},
        {"palette 2", PNG_COLOR_TYPE_PALETTE, 2},
        {"grey 4", PNG_COLOR_TYPE_GRAY, 4},
        {"grey and alpha 8, interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, true},
        {"rgba 8, over 2 MB of pixels", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, 1024, 600},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::vector<std::byte> bytes = Write(kind);
        ASSERT_FALSE(bytes.empty());
        int width = 0, height = 0;
        const std::vector<std::uint8_t> expected = Judge(bytes, width, height);
        ASSERT_FALSE(expected.empty()) << IMG_GetError();
        std::string error;
        const auto image = PngDecoder::Decode(bytes, error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->width, width);
        EXPECT_EQ(image->height, height);
        EXPECT_EQ(image->pixels, expected);
    }
}

// SDL2_image makes colours up for this kind; a grey g is (g, g, g), and the
// transparent grey has alpha 0.
TEST(PngDecoderTest, AGreyPictureWithATransparentGreyIsGreyWithThatGreyTransparent) {
    std::vector<png_byte> samples;
    const std::vector<std::byte> bytes = Write({"grey 8, a transparent grey", PNG_COLOR_TYPE_GRAY, 8, true}, &samples);
    std::vector<std::uint8_t> expected;
    for (png_byte g : samples) expected.insert(expected.end(), {g, g, g, std::uint8_t(g == 200 ? 0 : 255)});
    std::string error;
    const auto image = PngDecoder::Decode(bytes, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->pixels, expected);
}

TEST(PngDecoderTest, DamagedOrOversizedPicturesAreRefusedWithAReason) {
    const std::vector<std::byte> good = Write({"rgba 8", PNG_COLOR_TYPE_RGB_ALPHA, 8});
    const std::vector<std::byte> truncated(good.begin(), good.begin() + good.size() / 2);
    std::vector<std::byte> corrupted = good;
    for (std::size_t i = 41; i < 60 && i < corrupted.size(); ++i) corrupted[i] ^= std::byte{0x5a}; // inside IDAT
    std::vector<std::byte> huge = good;
    huge[16] = std::byte{0x7f}; // width 2^30 and more
    const std::vector<std::byte> notPng(40, std::byte{'x'});
    const std::vector<const std::vector<std::byte>*> refused{&truncated, &corrupted, &huge, &notPng};
    for (const std::vector<std::byte>* bytes : refused) {
        std::string error;
        EXPECT_FALSE(PngDecoder::Decode(*bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace tg
