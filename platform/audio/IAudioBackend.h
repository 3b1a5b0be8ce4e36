#pragma once

#include "platform/audio/AudioSource.h"

#include <memory>

namespace tg {

// The audio device: it makes sources and holds the master volume that every
// source's volume is multiplied with. Logical channels (music, sounds, voice)
// are built on top from sources.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // A new silent source at full volume. Sources must be destroyed before the
    // backend that made them.
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;

    // 0..1, clamped.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    // Called once per frame with the frame's real duration. A device keeps its
    // own time; a backend without one moves its sources by this much.
    virtual void Advance(double seconds) = 0;
};

} // namespace tg
