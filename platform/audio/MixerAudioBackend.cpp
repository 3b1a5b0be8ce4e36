#include "platform/audio/MixerAudioBackend.h"

#include "platform/audio/MixerAudioSource.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tg {
namespace {

bool deviceOpen = false;

// 1024 frames: about 23 ms at 44.1 kHz, short enough for tap feedback.
constexpr int kBufferFrames = 1024;

} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (deviceOpen) {
        Log::Warning("MixerAudioBackend:Open() the audio device is open already");
        return nullptr;
    }
    const MixerLibrary* mix = MixerLibrary::Get();
    if (!mix) {
        Log::Warning(std::string("MixerAudioBackend:Open() no audio: cannot load SDL_mixer: ") + SDL_GetError());
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        Log::Warning(std::string("MixerAudioBackend:Open() no audio: ") + SDL_GetError());
        return nullptr;
    }
    if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) < 0) {
        Log::Warning(std::string("MixerAudioBackend:Open() no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Format format{};
    mix->QuerySpec(&format.frequency, &format.format, &format.channels);
    mix->MasterVolume(MIX_MAX_VOLUME); // SDL_mixer keeps it across close and open
    deviceOpen = true;
    Log::Info("MixerAudioBackend:Open() " + std::string(SDL_GetCurrentAudioDriver()) + ", " +
              std::to_string(format.frequency) + " Hz, " + std::to_string(format.channels) + " channels");
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(format));
}

MixerAudioBackend::~MixerAudioBackend() {
    MixerLibrary::Get()->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

std::unique_ptr<AudioSource> MixerAudioBackend::CreateSource() {
    int channel;
    if (freeChannels_.empty()) {
        channel = nextChannel_++;
        if (channel >= MixerLibrary::Get()->AllocateChannels(-1)) MixerLibrary::Get()->AllocateChannels(channel + 1);
    } else {
        channel = freeChannels_.back();
        freeChannels_.pop_back();
    }
    return std::make_unique<MixerAudioSource>(*this, channel);
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    MixerLibrary::Get()->MasterVolume(MixVolume(master_));
}

int MixerAudioBackend::MixVolume(float volume) {
    return static_cast<int>(std::nearbyint(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace tg
