#include "platform/audio/NullAudioSource.h"

#include "platform/audio/NullAudioBackend.h"

namespace tg {

NullAudioSource::NullAudioSource(const NullAudioBackend& backend) : AudioSource(backend), backend_(backend) {}

void NullAudioSource::Start(bool) {
    started_ = true;
    startedAt_ = backend_.Now();
}

void NullAudioSource::SetPaused(bool paused) {
    if (paused)
        pausedAt_ = backend_.Now();
    else
        startedAt_ += backend_.Now() - pausedAt_;
}

bool NullAudioSource::Running() const {
    return started_ && (IsLooping() || FramesPlayed() < CurrentClip().LengthSamples());
}

std::int64_t NullAudioSource::FramesPlayed() const {
    const double until = IsPaused() ? pausedAt_ : backend_.Now();
    return static_cast<std::int64_t>((until - startedAt_) * CurrentClip().Frequency());
}

} // namespace tg
