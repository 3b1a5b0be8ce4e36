#include "platform/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

namespace tg::test {
namespace {

// One second of a 1000 Hz mono clip: a frame is a millisecond.
class NullAudioBackendTest : public ::testing::Test {
protected:
    NullAudioBackend backend;
    std::shared_ptr<const AudioClip> clip = AudioClip::FromSamples("beep", 1000, 1, std::vector<std::int16_t>(1000));
    std::unique_ptr<AudioSource> source = backend.CreateSource();
};

TEST_F(NullAudioBackendTest, ClipPlaysOnceToItsEnd) {
    source->Play(clip, false);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 0);

    backend.Advance(0.25);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 250);
    EXPECT_DOUBLE_EQ(source->PositionSeconds(), 0.25);

    backend.Advance(0.75);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 0);
}

TEST_F(NullAudioBackendTest, LoopWrapsAndGoesOn) {
    source->Play(clip, true);
    backend.Advance(2.25);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->IsLooping());
    EXPECT_EQ(source->Position(), 250);
}

TEST_F(NullAudioBackendTest, PauseHoldsThePosition) {
    source->Pause();
    EXPECT_FALSE(source->IsPaused()) << "nothing to pause before Play";

    source->Play(clip, false);
    backend.Advance(0.25);
    source->Pause();
    backend.Advance(5);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 250);

    source->Resume();
    backend.Advance(0.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 750);
}

TEST_F(NullAudioBackendTest, StopAndReplay) {
    source->Play(clip, true);
    backend.Advance(0.5);
    source->Pause();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    EXPECT_EQ(source->Position(), 0);
    backend.Advance(0.25);
    EXPECT_FALSE(source->IsPlaying());

    source->Play(clip, false);
    backend.Advance(0.5);
    source->Play(clip, false);
    EXPECT_EQ(source->Position(), 0) << "playing again starts over";

    source->Play(nullptr, false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudioBackendTest, VolumeMultipliesWithMasterAndMuteSilences) {
    source->SetVolume(0.5f);
    backend.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.25f);

    source->SetMute(true);
    EXPECT_TRUE(source->IsMuted());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.25f);

    source->SetVolume(3);
    backend.SetMasterVolume(-1);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(backend.MasterVolume(), 0.0f);
}

TEST_F(NullAudioBackendTest, SourcesKeepTheirOwnClocks) {
    auto other = backend.CreateSource();
    source->Play(clip, false);
    backend.Advance(0.5);
    other->Play(clip, false);
    backend.Advance(0.25);
    EXPECT_EQ(source->Position(), 750);
    EXPECT_EQ(other->Position(), 250);
}

} // namespace
} // namespace tg::test
