#include "shell/audio/NativeVolume.h"

#include "shell/audio/DesktopNativeVolume.h"

namespace tg::NativeVolumeManager {

INativeVolume& NativeVolume::instance() {
    if (!_instance) _instance = std::make_unique<DesktopNativeVolume>();
    return *_instance;
}

} // namespace tg::NativeVolumeManager
