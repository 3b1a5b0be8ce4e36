#pragma once

namespace tg::NativeVolumeManager {

// The device's media volume as a fraction of its maximum.
class INativeVolume {
public:
    virtual ~INativeVolume() = default;
    // -1 when the device volume cannot be read.
    virtual float GetVolume() = 0;
    // A volume above 1 or below 0 changes nothing.
    virtual void SetVolume(float volume) = 0;
};

} // namespace tg::NativeVolumeManager
