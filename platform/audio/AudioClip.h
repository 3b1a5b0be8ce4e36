#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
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
    // A long clip such as music: a WAV of PCM, float, A-law or mu-law samples is
    // only measured here and decoded when its samples are first asked for, so a
    // run without a sound device never decodes it. Other files load as Load.
    // Data that then fails to decode plays as silence, with an error line.
    static std::shared_ptr<const AudioClip> Open(const std::filesystem::path& file);
    // Samples made in code, such as a copy of another clip processed at another
    // speed. Null and an error line when the layout is not a playable clip.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int frequency, int channels,
                                                        std::vector<std::int16_t> samples);

    const std::string& Name() const { return name_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Length in sample frames (one sample per channel), at least one.
    std::int64_t LengthSamples() const { return frames_; }
    double LengthSeconds() const { return static_cast<double>(LengthSamples()) / frequency_; }
    std::span<const std::int16_t> Samples() const;

private:
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);
    AudioClip(std::string name, int frequency, int channels, std::int64_t frames, std::filesystem::path source);

    std::string name_;
    int frequency_;
    int channels_;
    std::int64_t frames_;
    // Set while the samples are still in the file.
    std::filesystem::path source_;
    mutable std::once_flag decoded_;
    mutable std::vector<std::int16_t> samples_;
};

} // namespace tg
