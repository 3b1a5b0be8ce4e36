#include "shell/audio/AudioDevice.h"

#include "platform/audio/MediaVolume.h"

namespace tg {
namespace {
IAudioBackend* current = nullptr;
} // namespace

IAudioBackend* AudioDevice::Backend() { return current; }

void AudioDevice::SetBackend(IAudioBackend* backend) {
    current = backend;
    if (backend) MediaVolume::Apply(*backend);
}

} // namespace tg
