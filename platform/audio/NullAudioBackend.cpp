#include "platform/audio/NullAudioBackend.h"

#include "platform/audio/NullAudioSource.h"

#include <algorithm>

namespace tg {

std::unique_ptr<AudioSource> NullAudioBackend::CreateSource() { return std::make_unique<NullAudioSource>(*this); }

void NullAudioBackend::SetMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

void NullAudioBackend::Advance(double seconds) { now_ += std::max(seconds, 0.0); }

} // namespace tg
