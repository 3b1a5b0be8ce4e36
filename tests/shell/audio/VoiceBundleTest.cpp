#include "AudioFixture.h"

#include "data/Dictionary.h"
#include "shell/assets/AssetManager.h"
#include "shell/assets/ContentNames.h"
#include "shell/audio/AudioManager.h"
#include "platform/core/Build.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tg::test {
namespace {

using VoiceBundleTest = AudioFixture;

// The first word of the course as the build voiced it, loaded from its bundle
// the way a lesson loads it and played through the audio service on the null
// device, at the normal and at the slower speed.
TEST_F(VoiceBundleTest, ACourseWordsVoicePlaysOnTheVoiceChannelForAboutItsLength) {
    const std::filesystem::path generated(tg::Build::GeneratedDir());
    if (!std::filesystem::exists(generated / "Android.json"))
        GTEST_SKIP() << "no voice bundles in " << generated << ": the content is not built";
    Resources::AddRoot(generated);
    profile(); // the start-up road sets the dictionaries
    const DictionaryWord word = Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, 1).word_list.at(0);
    auto request = std::make_shared<AssetData>();
    request->assetName = word.frame;
    request->uri = ContentNames::Voice("Hakuren", ContentNames::LessonOf(word.id));
    request->type = AssetType::AudioClip;
    bool loaded = false;
    AssetManager::instance().LoadAssetList({request}, [&] { loaded = true; });
    // A worker reads the bundle in wall-clock time, and these frames take none:
    // they are paced a little, as a device paces them, within the load's limit.
    FramesUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return loaded;
    }, 150);
    ASSERT_TRUE(loaded);
    const auto clip = request->GetAudioClip();
    ASSERT_NE(clip, nullptr) << word.frame;
    EXPECT_GT(clip->LengthSeconds(), 0.2) << "a spoken word";
    EXPECT_LT(clip->LengthSeconds(), 5);

    AudioManager& audio = Make<AudioManager>("AudioManager");
    Frame();
    for (const bool slower : {false, true}) {
        SCOPED_TRACE(slower ? "slower" : "normal");
        audio.PlayVoiceClip(clip, slower);
        ASSERT_TRUE(audio.voice->IsPlaying());
        const int frames = FramesUntil([&] { return !audio.voice->IsPlaying(); }, 1200);
        const double expected = clip->LengthSeconds() / (slower ? 1 - AudioManager::SlowerPronunciation : 1);
        EXPECT_NEAR(frames / 60.0, expected, 0.03 * expected + 1.0 / 30);
    }
}

} // namespace
} // namespace tg::test
