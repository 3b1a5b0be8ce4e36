#pragma once

#include "platform/audio/AudioClip.h"
#include "shell/audio/AudioChannel.h"
#include "shell/audio/AudioMixerGroup.h"
#include "shell/frame/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tg {

// The one player of all sound, kept across scenes: five channels whose volumes
// follow the learner's settings, the background music, the lowered music of a
// lesson, and word voices at the learner's speech speed in their own tone.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr const char* ResetAudioSettingsKey = "reset_audio_settings";
    static constexpr float SlowerPronunciation = 0.3f;

    // Persistent from the start: Awake runs inside AddComponent.
    AudioManager() { isPersistant = true; }

    // Made on the audio device when the manager awakes; missing without one.
    std::unique_ptr<AudioChannel> sound;
    std::unique_ptr<AudioChannel> music; // loops
    std::unique_ptr<AudioChannel> voice;
    std::unique_ptr<AudioChannel> ads;
    std::unique_ptr<AudioChannel> tutorial;
    // The voice plays through it when its speed is not normal; its pitch bend
    // undoes the change of tone that the changed rate brings.
    AudioMixerGroup outputAudioMixerGroup;
    float musicMuffleVolume = 1;        // ceiling of the music volume
    std::int64_t musicTimeSamples = -1; // as of the last frame; -1 while the music is not playing

    // A clip among the resources ("Sound/ding"); null, with a warning, when it is missing.
    static std::shared_ptr<const AudioClip> LoadClip(const std::string& path);

    // The profile's volumes on the channels; the music under its ceiling.
    void UpdateVolume();
    // Starts the profile's music from its beginning, or stops the music.
    void UpdateMusicClip();
    // A ceiling below 1 is capped at the profile's music volume; 1 lifts it.
    void MuffleMusic(float volume);
    // A null clip is ignored; a channel at volume 0 is stopped instead.
    void PlaySoundClip(std::shared_ptr<const AudioClip> clip);
    // At the speed 1 + the profile's speakerSpeed, less SlowerPronunciation when
    // asked, in the voice's own tone.
    void PlayVoiceClip(std::shared_ptr<const AudioClip> clip, bool slowerPronunciation);
    void PlayAdsClip(std::shared_ptr<const AudioClip> clip);
    void StopAdsClip();
    void PlayTutorialClip(std::shared_ptr<const AudioClip> clip);
    void StopTutorialClip();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    static void Play(AudioChannel* channel, std::shared_ptr<const AudioClip> clip);
    // Every channel stops and starts afresh on the device.
    void ResetAudio();
};

} // namespace tg
