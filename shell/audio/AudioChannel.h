#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <cstdint>
#include <memory>

namespace tg {

class AudioMixerGroup;
class IAudioBackend;

// One playback channel of the application over a source of the audio backend:
// a clip, volume, mute, looping and a playback rate, optionally routed through
// a mixer group whose pitch bend shifts the tone. A rate or a bend other than 1
// plays a processed copy of the clip, made when Play starts it and kept for
// the next play of the same clip; positions count samples of the clip itself.
class AudioChannel {
public:
    explicit AudioChannel(IAudioBackend& backend);

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    // Playback rate: speed and tone together; a rate that is not above 0 plays
    // nothing.
    float pitch = 1;
    // Not owned; read when Play starts the clip.
    const AudioMixerGroup* outputAudioMixerGroup = nullptr;

    // 0..1, clamped; applies at once.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the clip from TimeSamples() (0 unless set while stopped),
    // replacing what played; without a clip the channel stops.
    void Play();
    void Stop();
    bool IsPlaying() const { return source_->IsPlaying(); }
    // The playing position in samples of the clip; while stopped, the position
    // the next Play starts from.
    std::int64_t TimeSamples() const;
    // Clamped into the clip; a playing channel jumps there.
    void SetTimeSamples(std::int64_t samples);

    // The device's reset: the channel stops and gets a fresh source; its clip
    // and settings stay.
    void Reset();

private:
    // The clip as it sounds at the current rate and bend.
    std::shared_ptr<const AudioClip> Processed();
    // Frames of the processed clip per sample of the clip.
    double Stretch() const;

    IAudioBackend& backend_;
    std::unique_ptr<AudioSource> source_;
    float volume_ = 1;
    bool mute_ = false;
    std::int64_t pendingStart_ = 0; // samples of the clip, for the next Play
    std::shared_ptr<const AudioClip> playing_; // the processed clip the source plays from startFrame_
    std::int64_t startFrame_ = 0;
    std::shared_ptr<const AudioClip> processedFrom_;
    float processedRate_ = 1, processedBend_ = 1;
    std::shared_ptr<const AudioClip> processed_;
};

} // namespace tg
