#pragma once

#include <optional>

namespace tg {

class IAudioBackend;

// The desktop's media volume, as a phone keeps one for its music stream: a
// step from 0 to MaxStep, kept in the data folder so that it lasts between
// runs, and heard as the master volume of the audio backend.
class MediaVolume {
public:
    static constexpr int MaxStep = 15;
    static constexpr const char* FileName = "media_volume.json";

    // MaxStep until a step was stored; nothing, with a warning, when the file
    // cannot be read or holds no step in range.
    static std::optional<int> Step();
    // Clamped to 0..MaxStep and stored; false, with a warning, when it cannot be
    // written.
    static bool SetStep(int step);
    // The stored step as the backend's master volume; a file that cannot be
    // read leaves the backend alone.
    static void Apply(IAudioBackend& backend);
};

} // namespace tg
