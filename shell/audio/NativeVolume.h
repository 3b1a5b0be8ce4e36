#pragma once

#include "shell/audio/INativeVolume.h"

#include <memory>

namespace tg::NativeVolumeManager {

// The device volume of this platform, made on first use and kept.
class NativeVolume {
public:
    static INativeVolume& instance();

private:
    static inline std::unique_ptr<INativeVolume> _instance;
};

} // namespace tg::NativeVolumeManager
