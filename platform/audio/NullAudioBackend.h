#pragma once

#include "platform/audio/IAudioBackend.h"

namespace tg {

// The backend of headless runs and machines without an audio device: nothing is
// heard, but sources play, move and end with the time given to Advance.
class NullAudioBackend final : public IAudioBackend {
public:
    std::unique_ptr<AudioSource> CreateSource() override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master_; }
    // Negative durations are ignored.
    void Advance(double seconds) override;

    // Seconds advanced since the backend was made.
    double Now() const { return now_; }

private:
    float master_ = 1;
    double now_ = 0;
};

} // namespace tg
