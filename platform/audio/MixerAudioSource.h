#pragma once

#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace tg {

class MixerAudioBackend;

// A source on one SDL_mixer channel. The position counts the bytes the mixer
// took from the chunk, so it is exact to the device buffer, loops included.
class MixerAudioSource final : public AudioSource {
public:
    MixerAudioSource(MixerAudioBackend& backend, int channel);
    ~MixerAudioSource() override;

private:
    void Start(bool clipChanged) override;
    void Halt() override;
    void SetPaused(bool paused) override;
    void ApplyVolume(float volume) override;
    bool Running() const override;
    std::int64_t FramesPlayed() const override;

    // Points the chunk at CurrentClip() in the device's layout; false if it cannot.
    bool Convert();
    // Runs on the audio thread for every piece of the chunk it mixes.
    static void CountMixed(int channel, void* stream, int bytes, void* self);

    MixerAudioBackend& backend_;
    const int channel_;
    std::vector<Uint8> converted_;
    Mix_Chunk chunk_{};
    std::atomic<std::int64_t> mixedBytes_{0};
};

} // namespace tg
