#include "shell/audio/AudioChannel.h"

#include "platform/audio/AudioClipProcessor.h"
#include "platform/audio/IAudioBackend.h"
#include "shell/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tg {
namespace {

// The clip from a frame on; a looped one wraps round to its start, so that
// looping the copy sounds as the clip looped from that frame.
std::shared_ptr<const AudioClip> From(const AudioClip& clip, std::int64_t frame, bool loop) {
    const std::span<const std::int16_t> samples = clip.Samples();
    const auto split = static_cast<std::size_t>(frame) * static_cast<std::size_t>(clip.Channels());
    std::vector<std::int16_t> out(samples.begin() + static_cast<std::ptrdiff_t>(split), samples.end());
    if (loop) out.insert(out.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(split));
    return AudioClip::FromSamples(clip.Name(), clip.Frequency(), clip.Channels(), std::move(out));
}

} // namespace

AudioChannel::AudioChannel(IAudioBackend& backend) : backend_(backend), source_(backend.CreateSource()) {}

void AudioChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    source_->SetVolume(volume_);
}

void AudioChannel::SetMute(bool mute) {
    mute_ = mute;
    source_->SetMute(mute_);
}

void AudioChannel::Play() {
    const std::shared_ptr<const AudioClip> sound = clip && pitch > 0 ? Processed() : nullptr;
    const std::int64_t start = std::min(pendingStart_, clip ? clip->LengthSamples() - 1 : 0);
    pendingStart_ = 0;
    if (!sound) {
        Stop();
        return;
    }
    playing_ = sound;
    startFrame_ = std::min(static_cast<std::int64_t>(std::llround(static_cast<double>(start) * Stretch())),
                           sound->LengthSamples() - 1);
    source_->Play(startFrame_ > 0 ? From(*sound, startFrame_, loop) : sound, loop);
}

void AudioChannel::Stop() { source_->Stop(); }

std::int64_t AudioChannel::TimeSamples() const {
    if (!playing_ || !source_->IsPlaying()) return pendingStart_;
    std::int64_t frame = startFrame_ + source_->Position();
    if (loop) frame %= playing_->LengthSamples();
    return static_cast<std::int64_t>(static_cast<double>(frame) / Stretch());
}

void AudioChannel::SetTimeSamples(std::int64_t samples) {
    pendingStart_ = clip ? std::clamp<std::int64_t>(samples, 0, clip->LengthSamples() - 1) : 0;
    if (source_->IsPlaying()) Play();
}

void AudioChannel::Reset() {
    source_->Stop();
    source_ = backend_.CreateSource();
    source_->SetVolume(volume_);
    source_->SetMute(mute_);
}

std::shared_ptr<const AudioClip> AudioChannel::Processed() {
    const float bend = outputAudioMixerGroup ? outputAudioMixerGroup->PitchBend() : 1.0f;
    if (processedFrom_ != clip || processedRate_ != pitch || processedBend_ != bend) {
        processed_ = AudioClipProcessor::Process(clip, pitch, bend);
        processedFrom_ = clip;
        processedRate_ = pitch;
        processedBend_ = bend;
    }
    return processed_;
}

double AudioChannel::Stretch() const {
    return static_cast<double>(playing_->LengthSamples()) / static_cast<double>(processedFrom_->LengthSamples());
}

} // namespace tg
