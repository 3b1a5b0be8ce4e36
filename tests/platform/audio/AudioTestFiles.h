#pragma once

#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tg::test {

// A PCM WAV file around raw little-endian sample bytes.
std::vector<std::byte> WavBytes(int frequency, int channels, int bits, std::span<const std::uint8_t> data);
// A WAV of 16-bit samples.
std::vector<std::byte> Wav16(int frequency, int channels, std::span<const std::int16_t> samples);
// An OGG Vorbis file of a 440 Hz tone on every channel.
std::vector<std::byte> ToneOgg(int frequency, int channels, int frames);
// A file in the temporary folder, removed with this object.
class TempFile {
public:
    TempFile(std::string_view fileName, std::span<const std::byte> bytes);
    ~TempFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool Has(LogLevel level, std::string_view part) const;

    std::vector<std::pair<LogLevel, std::string>> lines;
};

} // namespace tg::test
