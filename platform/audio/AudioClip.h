#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tg {

// A decoded sound: interleaved signed 16-bit samples at the clip's own frequency
// and channel count, shared read-only by the sources that play it. Decoding does
// not need an audio device, so headless runs load the same clips.
class AudioClip {
public:
    // A WAV or OGG Vorbis file, told apart by its contents; the clip is named
    // after the file without its extension. Null and an error line on failure.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);
    static std::shared_ptr<const AudioClip> Load(std::string name, std::span<const std::byte> bytes);
    // Samples made in code, such as a copy of another clip processed at another
    // speed. Null and an error line when the layout is not a playable clip.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int frequency, int channels,
                                                        std::vector<std::int16_t> samples);

    const std::string& Name() const { return name_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Length in sample frames (one sample per channel), at least one.
    std::int64_t LengthSamples() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
    double LengthSeconds() const { return static_cast<double>(LengthSamples()) / frequency_; }
    std::span<const std::int16_t> Samples() const { return samples_; }

private:
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);

    std::string name_;
    int frequency_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

} // namespace tg
