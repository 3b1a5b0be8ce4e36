#include "platform/audio/AudioSource.h"

#include "platform/audio/IAudioBackend.h"

#include <algorithm>

namespace tg {

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
    if (!clip) {
        Stop();
        return;
    }
    Halt();
    paused_ = false;
    loop_ = loop;
    const bool changed = clip != clip_;
    clip_ = std::move(clip);
    Start(changed);
}

void AudioSource::Stop() {
    Halt();
    paused_ = false;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    SetPaused(true);
    paused_ = true;
}

void AudioSource::Resume() {
    if (!paused_) return;
    paused_ = false;
    SetPaused(false);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(muted_ ? 0.0f : volume_);
}

void AudioSource::SetMute(bool mute) {
    muted_ = mute;
    ApplyVolume(muted_ ? 0.0f : volume_);
}

float AudioSource::EffectiveVolume() const { return muted_ ? 0.0f : volume_ * backend_.MasterVolume(); }

std::int64_t AudioSource::Position() const {
    if (!Running()) return 0;
    const std::int64_t played = FramesPlayed();
    return loop_ ? played % clip_->LengthSamples() : played;
}

double AudioSource::PositionSeconds() const {
    return Running() ? static_cast<double>(Position()) / clip_->Frequency() : 0.0;
}

} // namespace tg
