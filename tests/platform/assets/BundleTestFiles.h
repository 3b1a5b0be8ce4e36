#pragma once

#include "platform/assets/PngEncoder.h"
#include "platform/crypto/Md5.h"

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tg::test {

using Bytes = std::vector<std::byte>;

// A PNG of one colour per pixel, given as 0xRRGGBBAA, row by row from the top.
inline Bytes PngBytes(int width, int height, const std::vector<std::uint32_t>& colours) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        const std::uint32_t c = colours.at(static_cast<std::size_t>(i));
        rgba.insert(rgba.end(), {std::uint8_t(c >> 24), std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
    }
    const std::vector<std::uint8_t> png = PngEncoder::Encode(rgba, width, height);
    const auto* bytes = reinterpret_cast<const std::byte*>(png.data());
    return Bytes(bytes, bytes + png.size());
}

// A mono 16-bit WAV of the given number of sample frames at 8000 Hz.
inline Bytes WavBytes(int frames) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(frames) * 2;
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataSize);
    auto text = [&](const char* s) { for (int i = 0; i < 4; ++i) wav.push_back(std::uint8_t(s[i])); };
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(std::uint8_t(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { wav.push_back(std::uint8_t(v)); wav.push_back(std::uint8_t(v >> 8)); };
    text("RIFF"), u32(36 + dataSize), text("WAVE");
    text("fmt "), u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
    text("data"), u32(dataSize);
    for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i % 16) * 1000));
    Bytes bytes(wav.size());
    std::memcpy(bytes.data(), wav.data(), wav.size());
    return bytes;
}

// A zip file of the given entries, written to `file` (folders made as needed).
inline void WriteZip(const std::filesystem::path& file, const std::map<std::string, Bytes>& entries) {
    std::filesystem::create_directories(file.parent_path());
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("WriteZip: cannot create " + file.string());
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0)
            throw std::runtime_error("WriteZip: cannot add " + name);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("WriteZip: cannot write " + file.string());
}

inline Bytes ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bytes bytes(text.size());
    std::memcpy(bytes.data(), text.data(), text.size());
    return bytes;
}

inline std::string Md5Of(const std::filesystem::path& file) {
    const Bytes bytes = ReadBytes(file);
    return Md5::Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace tg::test
