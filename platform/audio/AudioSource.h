#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace tg {

class IAudioBackend;

// One voice of a backend: plays one clip at a time, once or looped. The state
// kept here is the same for every backend; the device side is behind the
// protected hooks.
class AudioSource {
public:
    explicit AudioSource(const IAudioBackend& backend) : backend_(backend) {}
    virtual ~AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Starts the clip from its first sample, replacing what played; a null
    // clip stops the source.
    void Play(std::shared_ptr<const AudioClip> clip, bool loop);
    void Stop();
    // Pausing keeps the position; it applies only while playing.
    void Pause();
    void Resume();

    // 0..1, clamped; multiplied with the backend's master volume.
    void SetVolume(float volume);
    void SetMute(bool mute);

    // False once a clip played to its end, after Stop and while paused.
    bool IsPlaying() const { return !paused_ && Running(); }
    bool IsPaused() const { return paused_; }
    bool IsLooping() const { return loop_; }
    float Volume() const { return volume_; }
    bool IsMuted() const { return muted_; }
    // What the listener hears relative to the clip: 0 when muted.
    float EffectiveVolume() const;
    // Sample frames into the clip, wrapped when looping; 0 when stopped or ended.
    std::int64_t Position() const;
    double PositionSeconds() const;

protected:
    // The clip of the last Play; valid inside the hooks.
    const AudioClip& CurrentClip() const { return *clip_; }

    // Starts CurrentClip() from its beginning, looped when IsLooping().
    // clipChanged is false when the same clip object is played again.
    virtual void Start(bool clipChanged) = 0;
    virtual void Halt() = 0;
    virtual void SetPaused(bool paused) = 0;
    // The source's own volume, 0 when muted; the master volume is the backend's.
    virtual void ApplyVolume(float volume) = 0;
    // The clip has started and not ended nor been halted; true while paused.
    virtual bool Running() const = 0;
    // Frames of the clip played since Start, loops counted; called only while Running().
    virtual std::int64_t FramesPlayed() const = 0;

private:
    const IAudioBackend& backend_;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool paused_ = false;
    bool muted_ = false;
    float volume_ = 1;
};

} // namespace tg
