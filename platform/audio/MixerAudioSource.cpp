#include "platform/audio/MixerAudioSource.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"

#include <memory>
#include <string>

namespace tg {
namespace {

// Loaded: the backend that made the source opened a device with it.
const MixerLibrary& Mix() { return *MixerLibrary::Get(); }

} // namespace

MixerAudioSource::MixerAudioSource(MixerAudioBackend& backend, int channel)
    : AudioSource(backend), backend_(backend), channel_(channel) {
    chunk_.volume = MIX_MAX_VOLUME;
    Mix().Volume(channel_, MIX_MAX_VOLUME); // a reused channel keeps its last volume
}

MixerAudioSource::~MixerAudioSource() {
    Mix().HaltChannel(channel_);
    backend_.ReleaseChannel(channel_);
}

void MixerAudioSource::Start(bool clipChanged) {
    if (clipChanged && !Convert()) chunk_.alen = 0;
    // SDL_mixer loops forever on an empty looping chunk.
    if (chunk_.alen == 0) return;
    mixedBytes_ = 0;
    // SDL_mixer drops a channel's effects when it finishes, so each play registers again.
    Mix().RegisterEffect(channel_, CountMixed, nullptr, this);
    if (Mix().PlayChannel(channel_, &chunk_, IsLooping() ? -1 : 0) < 0) {
        Log::Error("MixerAudioSource:Play() '" + CurrentClip().Name() + "': " + Mix_GetError());
        Mix().UnregisterAllEffects(channel_);
    }
}

bool MixerAudioSource::Convert() {
    const AudioClip& clip = CurrentClip();
    const auto& device = backend_.DeviceFormat();
    const auto samples = clip.Samples();
    if (device.format == AUDIO_S16SYS && device.channels == clip.Channels() && device.frequency == clip.Frequency()) {
        // The mixer only reads a chunk's buffer, so clips in the device's layout play in place.
        chunk_.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
        chunk_.alen = static_cast<Uint32>(samples.size_bytes());
        return true;
    }
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.Frequency(), device.format,
                           static_cast<Uint8>(device.channels), device.frequency),
        SDL_FreeAudioStream);
    int got = -1;
    if (stream && SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(samples.size_bytes())) == 0 &&
        SDL_AudioStreamFlush(stream.get()) == 0) {
        converted_.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
        got = SDL_AudioStreamGet(stream.get(), converted_.data(), static_cast<int>(converted_.size()));
    }
    if (got < device.FrameBytes()) {
        Log::Error("MixerAudioSource:Play() cannot convert '" + clip.Name() + "': " + SDL_GetError());
        return false;
    }
    chunk_.abuf = converted_.data();
    chunk_.alen = static_cast<Uint32>(got - got % device.FrameBytes());
    return true;
}

void MixerAudioSource::Halt() { Mix().HaltChannel(channel_); }

bool MixerAudioSource::Running() const { return Mix().Playing(channel_) != 0; }

void MixerAudioSource::SetPaused(bool paused) {
    if (paused)
        Mix().Pause(channel_);
    else
        Mix().Resume(channel_);
}

void MixerAudioSource::ApplyVolume(float volume) { Mix().Volume(channel_, MixerAudioBackend::MixVolume(volume)); }

std::int64_t MixerAudioSource::FramesPlayed() const {
    // Scaled from device frames back to the clip's own rate.
    const int frameBytes = backend_.DeviceFormat().FrameBytes();
    return mixedBytes_ / frameBytes * CurrentClip().LengthSamples() / (chunk_.alen / frameBytes);
}

void MixerAudioSource::CountMixed(int, void*, int bytes, void* self) {
    static_cast<MixerAudioSource*>(self)->mixedBytes_ += bytes;
}

} // namespace tg
