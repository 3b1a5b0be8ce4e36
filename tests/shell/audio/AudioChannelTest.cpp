#include "tests/platform/audio/AudioTestFiles.h"

#include "platform/audio/NullAudioBackend.h"
#include "shell/audio/AudioChannel.h"
#include "shell/audio/AudioMixerGroup.h"

#include <gtest/gtest.h>

namespace tg::test {
namespace {

// A 1000 Hz clip of one second whose samples count up, so that what plays
// tells where in the clip it is.
class AudioChannelTest : public ::testing::Test {
protected:
    static std::shared_ptr<const AudioClip> Ramp() {
        std::vector<std::int16_t> samples(1000);
        for (int i = 0; i < 1000; ++i) samples[i] = static_cast<std::int16_t>(i);
        return AudioClip::FromSamples("ramp", 1000, 1, std::move(samples));
    }

    NullAudioBackend backend;
    AudioChannel channel{backend};
};

TEST_F(AudioChannelTest, JumpsToAPositionAndLoopsOnFromIt) {
    struct Case {
        bool loop;
        std::int64_t jump;
        double after;
        bool playing;
        std::int64_t position;
    };
    const Case cases[] = {
        {true, 700, 0.25, true, 950},
        {true, 700, 0.5, true, 200}, // round the loop
        {false, 700, 0.25, true, 950},
        {false, 700, 0.5, false, 0}, // ended
        {true, 5000, 0, true, 999},  // clamped into the clip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "looped " : "once ") << c.jump << " + " << c.after << " s");
        channel.clip = Ramp();
        channel.loop = c.loop;
        channel.Play();
        backend.Advance(0.1);
        channel.SetTimeSamples(c.jump);
        EXPECT_EQ(channel.TimeSamples(), std::min<std::int64_t>(c.jump, 999));
        backend.Advance(c.after);
        EXPECT_EQ(channel.IsPlaying(), c.playing);
        // The null device's clock is in floating seconds.
        if (c.playing) {
            EXPECT_NEAR(channel.TimeSamples(), c.position, 1);
        }
    }
}

TEST_F(AudioChannelTest, APositionSetWhileStoppedIsWhereTheNextPlayStartsOnce) {
    channel.clip = Ramp();
    channel.SetTimeSamples(400);
    EXPECT_EQ(channel.TimeSamples(), 400);
    channel.Play();
    backend.Advance(0.1);
    EXPECT_EQ(channel.TimeSamples(), 500);
    channel.Stop();
    channel.Play();
    EXPECT_EQ(channel.TimeSamples(), 0);
}

TEST_F(AudioChannelTest, AtAnotherRateThePositionCountsSamplesOfTheClip) {
    const AudioMixerGroup group;
    channel.clip = Ramp();
    channel.pitch = 0.5f;
    channel.outputAudioMixerGroup = &group;
    channel.Play();
    backend.Advance(1);
    EXPECT_TRUE(channel.IsPlaying()) << "half speed lasts two seconds";
    EXPECT_NEAR(channel.TimeSamples(), 500, 5);
    channel.SetTimeSamples(900);
    backend.Advance(0.1);
    EXPECT_NEAR(channel.TimeSamples(), 950, 5);
    backend.Advance(0.2);
    EXPECT_FALSE(channel.IsPlaying());

    for (const float unplayable : {0.0f, -1.0f}) {
        channel.pitch = unplayable;
        channel.Play();
        EXPECT_FALSE(channel.IsPlaying()) << unplayable;
    }
}

TEST_F(AudioChannelTest, AResetStopsTheChannelAndKeepsItsSettings) {
    channel.clip = Ramp();
    channel.SetVolume(0.4f);
    channel.SetMute(true);
    channel.Play();
    channel.Reset();
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_FLOAT_EQ(channel.Volume(), 0.4f);
    EXPECT_TRUE(channel.Mute());
    channel.SetMute(false);
    channel.Play();
    backend.Advance(0.25);
    EXPECT_EQ(channel.TimeSamples(), 250);
}

} // namespace
} // namespace tg::test
