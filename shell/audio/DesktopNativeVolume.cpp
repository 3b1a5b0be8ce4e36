#include "shell/audio/DesktopNativeVolume.h"

#include "platform/audio/MediaVolume.h"
#include "shell/audio/AudioDevice.h"

#include <optional>

namespace tg::NativeVolumeManager {

float DesktopNativeVolume::GetVolume() {
    const std::optional<int> step = MediaVolume::Step();
    return step ? static_cast<float>(*step) / MediaVolume::MaxStep : -1.0f;
}

void DesktopNativeVolume::SetVolume(float volume) {
    if (!(volume >= 0 && volume <= 1)) return;
    if (!MediaVolume::SetStep(static_cast<int>(MediaVolume::MaxStep * volume))) return;
    if (IAudioBackend* backend = AudioDevice::Backend()) MediaVolume::Apply(*backend);
}

} // namespace tg::NativeVolumeManager
