#include "AudioFixture.h"

#include "shell/audio/AudioManager.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"
#include "platform/core/Build.h"

#include <gtest/gtest.h>

namespace tg::test {
namespace {

using Music = Profile::MusicType;

class AudioManagerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        audio = &Make<AudioManager>("AudioManager");
        Frame(); // Start: volumes, then the music
    }
    // The analytics service ready, with the audio reset switched on or off.
    void ServicesReady(bool resetAudio) {
        UniversalAnalytics::UniversalFirebaseApp::instance().CheckAndFixDependenciesAsync({});
        Frame();
        UniversalAnalytics::UniversalFirebaseRemoteConfig::instance().SetDefaultsAsync(
            Json::Value{{AudioManager::ResetAudioSettingsKey, resetAudio}}, {});
        ASSERT_TRUE(UniversalAnalytics::UniversalFirebaseApp::instance().isReady());
    }
    void Focus(bool focused) {
        Engine::Get().NotifyFocus(focused);
        Frame();
    }

    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, StartsWithTheProfilesVolumesAndMusic) {
    EXPECT_EQ(AudioManager::instance, audio);
    EXPECT_FLOAT_EQ(audio->music->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(audio->sound->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->voice->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(audio->ads->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->tutorial->Volume(), 0.5f);
    ASSERT_TRUE(audio->music->IsPlaying());
    EXPECT_EQ(audio->music->clip->LengthSamples(), kFrequency) << "Music/Happy";
    EXPECT_TRUE(audio->music->loop);

    Frames(119);
    EXPECT_TRUE(audio->music->IsPlaying()) << "music loops";
    EXPECT_NEAR(audio->musicTimeSamples, kFrequency, kFrequency / 30) << "two seconds into a looping 1 s track";

    // Without a sound device the track's samples were never asked for: they are still only in the file.
    std::ofstream(*Resources::Locate("Music/Happy", {".wav"}), std::ios::trunc) << "spoilt";
    LogCapture log;
    audio->music->clip->Samples();
    EXPECT_TRUE(log.Has(LogLevel::Error, "'Happy' no longer decodes"));
}

TEST_F(AudioManagerTest, MuffleCapsTheMusicAtTheLowerOfItsLevelAndTheLearnersVolume) {
    struct Case {
        float musicVolume, muffle, expected;
    };
    const Case cases[] = {
        {0.3f, 0.2f, 0.2f}, // the lesson's ceiling
        {0.1f, 0.2f, 0.1f}, // a quieter learner's volume stays
        {0.3f, 1.0f, 0.3f}, // lifted: the learner's volume again
        {0.3f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        profile().volume.music = c.musicVolume;
        audio->MuffleMusic(c.muffle);
        EXPECT_FLOAT_EQ(audio->music->Volume(), c.expected) << c.musicVolume << " under " << c.muffle;
    }

    // The ceiling lasts through later volume changes until lifted.
    audio->MuffleMusic(0.2f);
    profile().volume.music = 0.9f;
    audio->UpdateVolume();
    EXPECT_FLOAT_EQ(audio->music->Volume(), 0.2f);
    profile().isMusicMute = true;
    audio->UpdateVolume();
    EXPECT_TRUE(audio->music->Mute());
    EXPECT_FALSE(audio->sound->Mute());
}

TEST_F(AudioManagerTest, VoicePlaysAtTheLearnersSpeedWithThePitchBendUndoingTheTone) {
    struct Case {
        float speakerSpeed;
        bool slower;
        float pitch, pitchBend;
    };
    const Case cases[] = {
        {0, false, 1, 1},
        {0, true, 0.7f, 1 / 0.7f},
        {-0.5f, true, 0.2f, 5},
        {0.5f, false, 1.5f, 1 / 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speakerSpeed << (c.slower ? " slower" : ""));
        profile().speakerSpeed = c.speakerSpeed;
        const auto word = Silence(0.5);
        audio->PlayVoiceClip(word, c.slower);
        EXPECT_EQ(audio->voice->clip, word);
        EXPECT_NEAR(audio->voice->pitch, c.pitch, 1e-5);
        EXPECT_EQ(audio->voice->outputAudioMixerGroup, &audio->outputAudioMixerGroup);
        float bend = 0;
        ASSERT_TRUE(audio->outputAudioMixerGroup.GetFloat("pitchBend", bend));
        EXPECT_NEAR(bend, c.pitchBend, 1e-4);
        // The voice lasts its length over the speed.
        const int frames = FramesUntil([&] { return !audio->voice->IsPlaying(); }, 400);
        EXPECT_NEAR(frames / 60.0, 0.5 / c.pitch, 0.05);
    }
}

TEST_F(AudioManagerTest, MusicStopsForTheSettingNoneOrASilentChannel) {
    struct Case {
        const char* what;
        Music music;
        float volume, muffle;
        bool plays;
    };
    const Case cases[] = {
        {"None, though audible", Music::None, 0.3f, 1, false},
        {"a track at volume 0", Music::Magic, 0, 1, false},
        {"a track under a ceiling of 0", Music::Rhythmic, 0.3f, 0, false},
        {"a track", Music::Rhythmic, 0.3f, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        profile().music = Music::Happy;
        profile().volume.music = 0.3f;
        audio->MuffleMusic(1);
        audio->UpdateMusicClip(); // playing beforehand
        ASSERT_TRUE(audio->music->IsPlaying());
        profile().music = c.music;
        profile().volume.music = c.volume;
        audio->MuffleMusic(c.muffle);
        audio->UpdateMusicClip();
        EXPECT_EQ(audio->music->IsPlaying(), c.plays);
        Frame();
        EXPECT_EQ(audio->musicTimeSamples == -1, !c.plays);
    }
    EXPECT_EQ(audio->music->clip->LengthSamples(), 2 * kFrequency) << "Music/Rhythmic";

    profile().music = Music::Random;
    audio->UpdateMusicClip();
    ASSERT_TRUE(audio->music->IsPlaying());
    const double seconds = audio->music->clip->LengthSeconds();
    EXPECT_TRUE(seconds == 1 || seconds == 1.5 || seconds == 2) << seconds;
}

TEST_F(AudioManagerTest, AMissingTrackLeavesTheMusicSilent) {
    Resources::SetRoot(tg::Build::SourceDir() / "content");
    LogCapture log;
    audio->UpdateMusicClip();
    EXPECT_EQ(audio->music->clip, nullptr);
    EXPECT_FALSE(audio->music->IsPlaying());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "AudioManager:UpdateMusicClip() resource 'Music/Happy' does not exist"));
}

TEST_F(AudioManagerTest, ClipsPlayOnTheirChannelsUnlessSilentOrMissing) {
    struct Case {
        const char* what;
        std::function<void(std::shared_ptr<const AudioClip>)> play;
        std::unique_ptr<AudioChannel> AudioManager::*channel;
        float VolumeType::*volume;
    };
    const Case cases[] = {
        {"sound", [&](auto clip) { audio->PlaySoundClip(clip); }, &AudioManager::sound, &VolumeType::sound},
        {"voice", [&](auto clip) { audio->PlayVoiceClip(clip, false); }, &AudioManager::voice, &VolumeType::voice},
        {"ads", [&](auto clip) { audio->PlayAdsClip(clip); }, &AudioManager::ads, &VolumeType::ads},
        {"tutorial", [&](auto clip) { audio->PlayTutorialClip(clip); }, &AudioManager::tutorial, &VolumeType::tutorial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AudioChannel& channel = *(audio->*c.channel);
        const auto first = Silence(1), second = Silence(1);
        c.play(first);
        EXPECT_TRUE(channel.IsPlaying());
        c.play(nullptr);
        EXPECT_EQ(channel.clip, first) << "a missing clip is ignored";
        EXPECT_TRUE(channel.IsPlaying());

        profile().volume.*c.volume = 0;
        audio->UpdateVolume();
        c.play(second);
        EXPECT_FALSE(channel.IsPlaying()) << "a silent channel stops";
        EXPECT_EQ(channel.clip, first);
        profile().volume = {};
        audio->UpdateVolume();
    }
    // One by one: under the sanitizers g++ 12 reports a use after free in a
    // loop over a braced list of member-function pointers.
    audio->PlaySoundClip(Silence(1));
    audio->PlayAdsClip(Silence(1));
    audio->PlayTutorialClip(Silence(1));
    audio->StopAdsClip();
    audio->StopTutorialClip();
    EXPECT_FALSE(audio->ads->IsPlaying());
    EXPECT_FALSE(audio->tutorial->IsPlaying());
    EXPECT_TRUE(audio->sound->IsPlaying());
}

TEST_F(AudioManagerTest, OneManagerLivesAcrossScenes) {
    SceneManager::Get().Register("Next", [](Scene& next) {
        SceneObject::CreateRoot(next, "AudioManager").AddComponent<AudioManager>();
    });
    SceneManager::Get().LoadScene("Next");
    Frames(2);
    EXPECT_EQ(AudioManager::instance, audio);
    EXPECT_EQ(scene().Find("AudioManager"), nullptr) << "the newcomer destroyed itself";
    ASSERT_EQ(SceneManager::Get().PersistentScene().Roots().size(), 1u);
    EXPECT_TRUE(audio->music->IsPlaying()) << "the music goes on across the change";
}

TEST_F(AudioManagerTest, AnAudioResetOnRegainedFocusStopsTheChannelsAndResumesTheMusic) {
    ServicesReady(true);
    Frames(30);
    audio->PlaySoundClip(Silence(5));
    Frame();
    const std::int64_t before = audio->musicTimeSamples;
    ASSERT_GT(before, 0);

    Focus(false);
    EXPECT_TRUE(audio->sound->IsPlaying()) << "losing focus resets nothing";
    EXPECT_GT(audio->music->TimeSamples(), before);

    const std::int64_t atFocus = audio->musicTimeSamples;
    Focus(true);
    EXPECT_FALSE(audio->sound->IsPlaying());
    ASSERT_TRUE(audio->music->IsPlaying());
    // Resumed where the last frame left it, plus this frame.
    EXPECT_NEAR(audio->music->TimeSamples(), atFocus + kFrequency / 60, 2);
    EXPECT_FLOAT_EQ(audio->music->Volume(), 0.3f) << "the channel keeps its settings";
}

TEST_F(AudioManagerTest, WithoutTheResetFocusChangesLeaveTheAudioAlone) {
    ServicesReady(false);
    Frames(30);
    audio->PlaySoundClip(Silence(5));
    const std::int64_t before = audio->music->TimeSamples();
    Focus(false);
    Focus(true);
    EXPECT_TRUE(audio->sound->IsPlaying());
    EXPECT_NEAR(audio->music->TimeSamples(), before + 2 * kFrequency / 60, 2) << "not restarted";
}

TEST_F(AudioManagerTest, WithoutAnAudioDeviceTheChannelsAreMissingAndCallsDoNothing) {
    AudioDevice::SetBackend(nullptr);
    SceneManager::Get().Reset();
    LogCapture log;
    AudioManager& bare = Make<AudioManager>("AudioManager");
    Frame();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "AudioManager:Awake() no audio device"));
    EXPECT_EQ(bare.music, nullptr);
    bare.MuffleMusic(0.2f);
    bare.UpdateMusicClip();
    bare.PlayVoiceClip(Silence(1), true);
    bare.PlaySoundClip(Silence(1));
    bare.StopAdsClip();
    EXPECT_FLOAT_EQ(bare.musicMuffleVolume, 0.2f);
    EXPECT_EQ(bare.musicTimeSamples, -1);
}

} // namespace
} // namespace tg::test
