#pragma once

#include "shell/audio/INativeVolume.h"

namespace tg::NativeVolumeManager {

// The desktop's media volume: MediaVolume's steps in the data folder, heard as
// the master volume of the audio device.
class DesktopNativeVolume final : public INativeVolume {
public:
    float GetVolume() override;
    // The step is the whole part of the maximum times the volume.
    void SetVolume(float volume) override;
};

} // namespace tg::NativeVolumeManager
