#include "platform/assets/PngDecoder.h"

#include "platform/core/HugePages.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace tg {
namespace {

// A picture's stated size decides what the decoder allocates.
constexpr std::uint64_t MaxPicturePixels = 4096u * 4096u;
constexpr std::size_t BigPicture = std::size_t(2) << 20;

std::uint32_t BigEndian32(const std::byte* at) {
    return std::to_integer<std::uint32_t>(at[0]) << 24 | std::to_integer<std::uint32_t>(at[1]) << 16 |
           std::to_integer<std::uint32_t>(at[2]) << 8 | std::to_integer<std::uint32_t>(at[3]);
}

// Empty when the bytes start as a PNG of a sane size, else the reason.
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

// libpng reports failures by jumping out of the read; nothing that needs a
// destructor lives between the jump point and the read.
struct Reader {
    std::span<const std::byte> bytes;
    std::size_t at = 0;
    char message[128] = "a damaged PNG picture";
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (count > reader->bytes.size() - reader->at) png_error(png, "the picture ends early");
    std::memcpy(out, reader->bytes.data() + reader->at, count);
    reader->at += count;
}

void Failed(png_structp png, png_const_charp message) {
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::strncpy(reader->message, message, sizeof reader->message - 1);
    png_longjmp(png, 1);
}

void Ignored(png_structp, png_const_charp) {}

// Every kind of PNG to 8-bit RGBA: palettes and low depths expanded, a
// transparent colour to alpha 0, 16-bit samples cut to their high byte, grey
// repeated in R, G and B, opaque alpha added where the file has none.
bool ReadInto(Reader& reader, png_structp png, png_infop info, RgbaImage& image, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader, ReadBytes);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != width * 4) png_error(png, "an unexpected pixel layout");
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    // A large picture's pixels go mostly into huge pages: 2 MB more room
    // holds whole aligned ones over all but the start.
    const std::size_t bytes = width * 4 * height;
    if (bytes >= BigPicture) {
        image.pixels.reserve(bytes + BigPicture);
        HugePages::Advise(image.pixels.data(), image.pixels.capacity());
    }
    image.pixels.resize(bytes);
    rows.resize(height);
    for (std::size_t y = 0; y < height; ++y) rows[y] = image.pixels.data() + y * width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

} // namespace

std::optional<RgbaImage> PngDecoder::Decode(std::span<const std::byte> bytes, std::string& error) {
    if (error = PngProblem(bytes); !error.empty()) return std::nullopt;
    Reader reader{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, Failed, Ignored);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return std::nullopt;
    }
    RgbaImage image;
    std::vector<png_bytep> rows;
    bool read = false;
    try {
        read = ReadInto(reader, png, info, image, rows);
    } catch (const std::bad_alloc&) {
        std::strcpy(reader.message, "out of memory");
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        error = reader.message;
        return std::nullopt;
    }
    return image;
}

} // namespace tg
