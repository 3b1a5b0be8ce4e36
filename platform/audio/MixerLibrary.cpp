#include "platform/audio/MixerLibrary.h"

#include <SDL.h>

namespace tg {
namespace {

template <typename F>
bool Resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

MixerLibrary Load(bool& loaded) {
    MixerLibrary m{};
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    loaded = library && Resolve(library, "Mix_OpenAudio", m.OpenAudio) &&
             Resolve(library, "Mix_CloseAudio", m.CloseAudio) && Resolve(library, "Mix_QuerySpec", m.QuerySpec) &&
             Resolve(library, "Mix_MasterVolume", m.MasterVolume) &&
             Resolve(library, "Mix_AllocateChannels", m.AllocateChannels) && Resolve(library, "Mix_Volume", m.Volume) &&
             Resolve(library, "Mix_PlayChannel", m.PlayChannel) &&
             Resolve(library, "Mix_HaltChannel", m.HaltChannel) && Resolve(library, "Mix_Pause", m.Pause) &&
             Resolve(library, "Mix_Resume", m.Resume) && Resolve(library, "Mix_Playing", m.Playing) &&
             Resolve(library, "Mix_RegisterEffect", m.RegisterEffect) &&
             Resolve(library, "Mix_UnregisterAllEffects", m.UnregisterAllEffects);
    return m;
}

} // namespace

const MixerLibrary* MixerLibrary::Get() {
    static bool loaded = false;
    static const MixerLibrary library = Load(loaded);
    return loaded ? &library : nullptr;
}

} // namespace tg
