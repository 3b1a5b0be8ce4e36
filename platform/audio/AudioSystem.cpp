#include "platform/audio/AudioSystem.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"

namespace tg {

std::unique_ptr<IAudioBackend> AudioSystem::Create(bool headless) {
    if (!headless) {
        if (auto mixer = MixerAudioBackend::Open()) return mixer;
    }
    return std::make_unique<NullAudioBackend>();
}

} // namespace tg
