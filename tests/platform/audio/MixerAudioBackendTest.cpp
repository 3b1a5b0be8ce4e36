#include "AudioTestFiles.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

namespace tg::test {
namespace {

// Waits in real time, as the device plays, until the condition holds.
bool WaitFor(const std::function<bool()>& condition, Uint32 timeoutMs = 3000) {
    const Uint32 until = SDL_GetTicks() + timeoutMs;
    while (!condition()) {
        if (SDL_TICKS_PASSED(SDL_GetTicks(), until)) return false;
        SDL_Delay(5);
    }
    return true;
}

std::shared_ptr<const AudioClip> Silence(int frequency, int channels, double seconds) {
    const auto frames = static_cast<std::size_t>(frequency * seconds);
    return AudioClip::FromSamples("silence", frequency, channels, std::vector<std::int16_t>(frames * channels));
}

// The mixer on SDL's dummy driver, which consumes audio in real time without a sound card.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = MixerAudioBackend::Open();
        ASSERT_NE(backend, nullptr);
    }

    std::unique_ptr<MixerAudioBackend> backend;
};

TEST_F(MixerAudioBackendTest, PlaysPausesAndStops) {
    // 8 kHz mono is converted to the device's layout; the position stays in clip frames.
    const auto clip = Silence(8000, 1, 2.0);
    auto source = backend->CreateSource();
    source->Play(clip, false);
    const Uint32 start = SDL_GetTicks();
    EXPECT_TRUE(source->IsPlaying());
    SDL_Delay(200);
    const double elapsed = (SDL_GetTicks() - start) / 1000.0;
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(source->PositionSeconds(), 0);
    // The position runs at most a device buffer or two ahead of the clock.
    EXPECT_LE(source->PositionSeconds(), elapsed + 0.1) << "the clip plays at its own rate";

    source->Pause();
    EXPECT_TRUE(source->IsPaused());
    EXPECT_FALSE(source->IsPlaying());
    const auto held = source->Position();
    SDL_Delay(100);
    EXPECT_EQ(source->Position(), held);

    source->Resume();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return source->Position() > held; }));

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 0);
}

TEST_F(MixerAudioBackendTest, ShortClipEndsWhileALoopGoesOn) {
    const auto format = backend->DeviceFormat();
    // In the device's own layout the clip plays in place, without conversion.
    const auto clip = Silence(format.frequency, format.channels, 0.05);
    auto once = backend->CreateSource();
    auto looped = backend->CreateSource();
    once->Play(clip, false);
    looped->Play(clip, true);
    EXPECT_TRUE(once->IsPlaying()) << "each source has its own channel";

    EXPECT_TRUE(WaitFor([&] { return !once->IsPlaying(); }));
    SDL_Delay(100);
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_LT(looped->Position(), clip->LengthSamples());
    looped->Stop();
    EXPECT_FALSE(looped->IsPlaying());
}

TEST(AudioSystemTest, FallsBackToTheNullBackend) {
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(AudioSystem::Create(true).get()), nullptr);

    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_EQ(MixerAudioBackend::Open(), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "MixerAudioBackend:Open() "));
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(AudioSystem::Create(false).get()), nullptr);

    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(dynamic_cast<MixerAudioBackend*>(AudioSystem::Create(false).get()), nullptr);
}

} // namespace
} // namespace tg::test
