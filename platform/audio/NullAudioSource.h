#pragma once

#include "platform/audio/AudioSource.h"

namespace tg {

class NullAudioBackend;

// A source of the null backend: its position is the backend's time since the
// clip started, less the time spent paused.
class NullAudioSource final : public AudioSource {
public:
    explicit NullAudioSource(const NullAudioBackend& backend);

private:
    void Start(bool clipChanged) override;
    void Halt() override { started_ = false; }
    void SetPaused(bool paused) override;
    void ApplyVolume(float) override {}
    bool Running() const override;
    std::int64_t FramesPlayed() const override;

    const NullAudioBackend& backend_;
    bool started_ = false;
    double startedAt_ = 0;
    double pausedAt_ = 0;
};

} // namespace tg
