#include "shell/audio/AudioManager.h"

#include "data/Profile.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "shell/audio/AudioDevice.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"

#include <algorithm>
#include <string>

namespace tg {
namespace {

const char* TrackName(Profile::MusicType music) {
    switch (music) {
    case Profile::MusicType::Happy: return "Happy";
    case Profile::MusicType::Magic: return "Magic";
    case Profile::MusicType::Rhythmic: return "Rhythmic";
    default: return "";
    }
}

std::shared_ptr<const AudioClip> LoadMusic(Profile::MusicType music) {
    const std::string path = std::string("Music/") + TrackName(music);
    // Decoded only when a device first plays it.
    if (const auto file = Resources::Locate(path, {".wav", ".ogg"})) return AudioClip::Open(*file);
    Log::Warning("AudioManager:UpdateMusicClip() resource '" + path + "' does not exist");
    return nullptr;
}

} // namespace

std::shared_ptr<const AudioClip> AudioManager::LoadClip(const std::string& path) {
    if (const auto file = Resources::Locate(path, {".wav", ".ogg"})) return AudioClip::Load(*file);
    Log::Warning("AudioManager:LoadClip() resource '" + path + "' does not exist");
    return nullptr;
}

void AudioManager::Awake() {
    Singleton::Awake();
    if (IsDuplicate()) return;
    IAudioBackend* backend = AudioDevice::Backend();
    if (!backend) {
        Log::Warning("AudioManager:Awake() no audio device: the channels are missing");
        return;
    }
    for (auto* channel : {&sound, &music, &voice, &ads, &tutorial}) *channel = std::make_unique<AudioChannel>(*backend);
    music->loop = true;
}

void AudioManager::Start() {
    if (instance != this) return;
    UpdateVolume();
    UpdateMusicClip();
}

void AudioManager::Update() { musicTimeSamples = music && music->IsPlaying() ? music->TimeSamples() : -1; }

void AudioManager::OnApplicationFocus(bool focused) {
    using namespace UniversalAnalytics;
    if (!UniversalFirebaseApp::instance().isReady()) return;
    const bool reset = UniversalFirebaseRemoteConfig::instance().GetValue(ResetAudioSettingsKey).BooleanValue();
    if (!reset || !focused) return;
    ResetAudio();
    // Only a reset stops the music; it goes on from where it was.
    if (musicTimeSamples != -1 && music) {
        music->SetTimeSamples(musicTimeSamples);
        music->Play();
    }
}

void AudioManager::ResetAudio() {
    for (auto* channel : {&sound, &music, &voice, &ads, &tutorial})
        if (*channel) (*channel)->Reset();
}

void AudioManager::UpdateVolume() {
    if (!music || !sound || !voice) return;
    const Profile& profile = Profile::instance();
    music->SetVolume(std::min(musicMuffleVolume, profile.volume.music));
    music->SetMute(profile.isMusicMute);
    sound->SetVolume(profile.volume.sound);
    voice->SetVolume(profile.volume.voice);
    if (ads) ads->SetVolume(profile.volume.ads);
    if (tutorial) tutorial->SetVolume(profile.volume.tutorial);
}

void AudioManager::UpdateMusicClip() {
    if (!music) return;
    const Profile& profile = Profile::instance();
    if (profile.music == Profile::MusicType::None || !(music->Volume() > 0)) {
        music->Stop();
        return;
    }
    music->clip = LoadMusic(profile.GetMusic());
    music->Play();
}

void AudioManager::MuffleMusic(float volume) {
    musicMuffleVolume = volume < 1 ? std::min(volume, Profile::instance().volume.music) : volume;
    UpdateVolume();
}

void AudioManager::Play(AudioChannel* channel, std::shared_ptr<const AudioClip> clip) {
    if (!clip || !channel) return;
    if (!(channel->Volume() > 0)) {
        channel->Stop();
        return;
    }
    channel->clip = std::move(clip);
    channel->Play();
}

void AudioManager::PlaySoundClip(std::shared_ptr<const AudioClip> clip) { Play(sound.get(), std::move(clip)); }
void AudioManager::PlayAdsClip(std::shared_ptr<const AudioClip> clip) { Play(ads.get(), std::move(clip)); }
void AudioManager::PlayTutorialClip(std::shared_ptr<const AudioClip> clip) { Play(tutorial.get(), std::move(clip)); }

void AudioManager::StopAdsClip() {
    if (ads) ads->Stop();
}

void AudioManager::StopTutorialClip() {
    if (tutorial) tutorial->Stop();
}

void AudioManager::PlayVoiceClip(std::shared_ptr<const AudioClip> clip, bool slowerPronunciation) {
    if (!clip || !voice) return;
    if (!(voice->Volume() > 0)) {
        voice->Stop();
        return;
    }
    voice->clip = std::move(clip);
    float pitch = Profile::instance().speakerSpeed + 1;
    if (slowerPronunciation) pitch -= SlowerPronunciation;
    voice->pitch = pitch;
    if (pitch != 0) {
        voice->outputAudioMixerGroup = &outputAudioMixerGroup;
        outputAudioMixerGroup.SetFloat(AudioMixerGroup::PitchBendParameter, 1 / pitch);
    } else {
        voice->outputAudioMixerGroup = nullptr;
    }
    voice->Play();
}

} // namespace tg
