#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tg {

// Mono 16-bit PCM sound in the RIFF/WAVE container.
struct WavFile {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    double Seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
    std::vector<std::uint8_t> Encode() const;
    // Nothing for anything but mono 16-bit PCM. Sizes in the header are not
    // trusted: a stream written to a pipe leaves them unset.
    static std::optional<WavFile> Decode(std::span<const std::uint8_t> bytes);
};

} // namespace tg
