#include "platform/assets/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <stdexcept>
#include <string>

namespace tg {
namespace {

struct Writer {
    std::vector<std::uint8_t>* bytes;
    std::string message;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t count) {
    auto* writer = static_cast<Writer*>(png_get_io_ptr(png));
    writer->bytes->insert(writer->bytes->end(), data, data + count);
}

void Flush(png_structp) {}

void Failed(png_structp png, png_const_charp message) {
    static_cast<Writer*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}

void Ignored(png_structp, png_const_charp) {}

// libpng reports failures by jumping out of the write; nothing that needs a
// destructor lives between the jump point and the write.
bool WriteRows(Writer& writer, png_structp png, png_infop info, const std::uint8_t* rgba, int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &writer, WriteBytes, Flush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered rows decode in half the time, for a few percent more bytes:
    // the start-up pictures are decoded while the learner waits.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, rgba + std::size_t(y) * width * 4);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::vector<std::uint8_t> PngEncoder::Encode(std::span<const std::uint8_t> rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * height * 4)
        throw std::runtime_error("PNG: " + std::to_string(rgba.size()) + " bytes for " + std::to_string(width) +
                                 " x " + std::to_string(height) + " pixels");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(rgba.size() / 4 + 4096);
    Writer writer{&bytes, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writer, Failed, Ignored);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && WriteRows(writer, png, info, rgba.data(), width, height);
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("PNG: " + (writer.message.empty() ? "out of memory" : writer.message));
    return bytes;
}

} // namespace tg
