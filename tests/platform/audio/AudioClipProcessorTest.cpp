#include "AudioTestFiles.h"

#include "platform/audio/AudioClipProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tg::test {
namespace {

constexpr int kFrequency = 22050;
constexpr double kTone = 440;

// A second of a sine tone on every channel.
std::shared_ptr<const AudioClip> Tone(int channels) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < kFrequency; ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(static_cast<std::int16_t>(
                12000 * std::sin(2 * std::numbers::pi * kTone * i / kFrequency)));
    return AudioClip::FromSamples("tone", kFrequency, channels, std::move(samples));
}

// The tone of the first channel, from the rising zero crossings of the middle
// of the clip (the ends fade in and out of SoundTouch's window).
double ToneOf(const AudioClip& clip) {
    const auto samples = clip.Samples();
    const std::int64_t frames = clip.LengthSamples(), from = frames / 5, to = frames - frames / 5;
    int crossings = 0;
    std::int64_t first = -1, last = -1;
    for (std::int64_t i = from + 1; i < to; ++i) {
        if (samples[(i - 1) * clip.Channels()] < 0 && samples[i * clip.Channels()] >= 0) {
            if (first < 0) first = i;
            last = i;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) * static_cast<double>(clip.Frequency()) / static_cast<double>(last - first) : 0;
}

TEST(AudioClipProcessorTest, RateSetsSpeedAndToneAndPitchShiftsTheToneBack) {
    struct Case {
        const char* what;
        int channels;
        double rate, pitch;
        double length, tone; // relative to the clip's
    };
    const Case cases[] = {
        {"slower in the same voice", 1, 0.7, 1 / 0.7, 1 / 0.7, 1},
        {"much slower in the same voice", 1, 0.2, 5, 5, 1},
        {"faster in the same voice, stereo", 2, 1.5, 1 / 1.5, 1 / 1.5, 1},
        {"twice the rate as a turntable", 1, 2, 1, 0.5, 2},
        {"tone only", 2, 1, 1.5, 1, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clip = Tone(c.channels);
        const auto out = AudioClipProcessor::Process(clip, c.rate, c.pitch);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->Frequency(), kFrequency);
        EXPECT_EQ(out->Channels(), c.channels);
        EXPECT_NEAR(out->LengthSeconds(), c.length, 0.02 * c.length);
        EXPECT_NEAR(ToneOf(*out), kTone * c.tone, 0.03 * kTone * c.tone);
    }
}

TEST(AudioClipProcessorTest, NormalFactorsGiveTheClipAndUnplayableOnesNothing) {
    const auto clip = Tone(1);
    EXPECT_EQ(AudioClipProcessor::Process(clip, 1, 1), clip);
    EXPECT_EQ(AudioClipProcessor::Process(nullptr, 0.5, 1), nullptr);

    LogCapture log;
    for (const auto& [rate, pitch] : {std::pair{0.0, 1.0}, {-1.0, 1.0}, {1.0, 0.0}, {NAN, 1.0}, {1.0, INFINITY}}) {
        EXPECT_EQ(AudioClipProcessor::Process(clip, rate, pitch), nullptr) << rate << " " << pitch;
    }
    EXPECT_TRUE(log.Has(LogLevel::Error, "AudioClipProcessor:Process() clip 'tone'"));
}

} // namespace
} // namespace tg::test
