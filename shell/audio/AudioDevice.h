#pragma once

namespace tg {

class IAudioBackend;

// The audio backend of the run. The application opens it, sets it here before
// the first scene and clears it before closing it; the channels of the audio
// service and the media volume play through it.
class AudioDevice {
public:
    // Null in a run without audio: the channels are then missing.
    static IAudioBackend* Backend();
    // The stored media volume becomes the new backend's master volume.
    static void SetBackend(IAudioBackend* backend);
};

} // namespace tg
