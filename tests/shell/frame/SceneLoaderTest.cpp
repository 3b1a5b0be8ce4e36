#include "FrameFixture.h"

#include "platform/engine/SceneObject.h"
#include "shell/frame/SceneLoader.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using ::testing::ElementsAre;

// Two scenes, each with its own loader, loading screen and progress bar.
class SceneLoaderTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        for (const char* name : {"Main", "Learn"})
            SceneManager::Get().Register(name, [](Scene& scene) {
                SceneObject& root = SceneObject::CreateRoot(scene, "Loader");
                auto& loader = root.AddComponent<SceneLoader>();
                loader.loadingScreen = &SceneObject::Create(root, "LoadingScreen");
                loader.loadingScreen->SetActive(false);
                loader.progressSlider = &SceneObject::Create(*loader.loadingScreen, "Progress").AddComponent<Slider>();
                SceneObject::CreateRoot(scene, "Screen");
            });
        SceneManager::Get().LoadScene("Main");
        Frame();
    }
    SceneLoader& loader() { return *SceneLoader::instance; }
    // Frames until the scene changes; the bar's values seen before.
    std::vector<float> TickUntil(const std::string& sceneName) {
        std::vector<float> bar;
        for (int i = 0; i < 600 && scene().Name() != sceneName; ++i) {
            bar.push_back(loader().progressSlider->Value());
            Tick();
        }
        return bar;
    }
    std::vector<std::string> CrashKeys() const {
        std::vector<std::string> keys;
        std::ifstream in(DataFolder::Path() / "crash_reports.jsonl");
        for (std::string line; std::getline(in, line);) {
            const Json::Value record = Json::Value::parse(line);
            if (record["kind"] == "custom_key")
                keys.push_back(record["key"].get<std::string>() + "=" + record["value"].get<std::string>());
        }
        return keys;
    }
};

TEST_F(SceneLoaderTest, WithoutAMinimumTheSceneActivatesAsSoonAsItIsReady) {
    ASSERT_TRUE(loader().LoadScene("Learn", 0));
    EXPECT_TRUE(loader().isLoading());
    EXPECT_TRUE(loader().loadingScreen->ActiveSelf());
    EXPECT_EQ(scene().Roots().back()->Name(), "Loader"); // drawn above the screen
    Tick(); // ready: the activation is released
    EXPECT_FALSE(loader().isLoading());
    Tick();
    EXPECT_EQ(scene().Name(), "Learn");
}

TEST_F(SceneLoaderTest, AMinimumTimeHoldsAReadySceneWithAFullBar) {
    const std::int64_t asked = Clock::LocalTicks();
    ASSERT_TRUE(loader().LoadScene("Learn", 1.0f));
    const std::vector<float> bar = TickUntil("Learn");
    EXPECT_GE(Clock::LocalTicks() - asked, ticks::PerSecond);
    EXPECT_LE(Clock::LocalTicks() - asked, ticks::PerSecond + 2 * ticks::FromSeconds(1.0 / 60));
    ASSERT_GE(bar.size(), 3u);
    EXPECT_EQ(bar[0], 0.0f); // not yet ready
    EXPECT_EQ(bar[1], 1.0f); // ready from the first frame on
    EXPECT_EQ(bar.back(), 1.0f);
}

TEST_F(SceneLoaderTest, ALoaderAcceptsOneLoadOnly) {
    EXPECT_TRUE(loader().LoadScene("Learn", 0));
    EXPECT_FALSE(loader().LoadScene("Main", 0));
    Tick(); // released, but the old scene still runs
    EXPECT_FALSE(loader().isLoading());
    EXPECT_FALSE(loader().LoadScene("Main", 0));
    Tick();
    EXPECT_EQ(scene().Name(), "Learn");
    EXPECT_THAT(Events(), ElementsAre("load_scene To=Learn From=Main"));
    // The new scene's loader takes over.
    EXPECT_TRUE(loader().LoadScene("Main", 0));
}

TEST_F(SceneLoaderTest, TheCurrentSceneIsKeptInTheCrashReports) {
    Frame(); // the crash-key task waits for the end of a frame
    ASSERT_TRUE(loader().LoadScene("Learn", 0));
    Frames(3);
    EXPECT_THAT(CrashKeys(), ::testing::IsSupersetOf({"CurrentScene=Main", "CurrentScene=Learn"}));
    EXPECT_EQ(CrashKeys().back(), "CurrentScene=Learn");
}

} // namespace
} // namespace tg::test
