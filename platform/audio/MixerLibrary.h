#pragma once

#include <SDL_mixer.h>

namespace tg {

// SDL_mixer's functions, from the library loaded when the first audio device
// opens instead of linked: it brings some forty libraries of its own
// (synthesisers, decoders, sound servers) whose loading cost every start a
// third of its time, and a run without sound (headless, tests) needs none.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_MasterVolume) MasterVolume;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_RegisterEffect) RegisterEffect;
    decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects;

    // Loaded once and kept; null, with the reason in SDL_GetError(), when the
    // library or one of its functions is missing.
    static const MixerLibrary* Get();
};

} // namespace tg
