#pragma once

#include "platform/audio/IAudioBackend.h"

#include <SDL.h>

#include <vector>

namespace tg {

// The audio device through SDL_mixer: each source owns one mixer channel.
// SDL_mixer has one device per process, so at most one of these exists.
class MixerAudioBackend final : public IAudioBackend {
public:
    // The device's sample layout, into which clips are converted to play.
    struct Format {
        int frequency;
        SDL_AudioFormat format;
        int channels;
        int FrameBytes() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }
    };

    // Null and a warning when no device can be opened.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::unique_ptr<AudioSource> CreateSource() override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master_; }
    void Advance(double) override {}

    const Format& DeviceFormat() const { return format_; }
    // Hands back the channel of a destroyed source for the next one.
    void ReleaseChannel(int channel) { freeChannels_.push_back(channel); }
    // 0..1 on SDL_mixer's volume scale.
    static int MixVolume(float volume);

private:
    explicit MixerAudioBackend(Format format) : format_(format) {}

    Format format_;
    float master_ = 1;
    int nextChannel_ = 0;
    std::vector<int> freeChannels_;
};

} // namespace tg
