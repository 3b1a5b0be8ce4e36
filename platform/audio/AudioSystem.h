#pragma once

#include "platform/audio/IAudioBackend.h"

#include <memory>

namespace tg {

// Picks the backend at start-up.
class AudioSystem {
public:
    // The SDL_mixer device, or the null backend when headless or when no device
    // can be opened. Never null.
    static std::unique_ptr<IAudioBackend> Create(bool headless);
};

} // namespace tg
