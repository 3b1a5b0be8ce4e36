#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tg {
namespace {

// Counts clicks and focus changes on its object.
class Probe : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
    int clicks = 0;
    std::vector<bool> focus;
};

// Asks for a load held back for some frames when it starts, as the scene
// loader does behind its loading screen; never released with frames < 0.
class HeldLoad : public Component {
public:
    HeldLoad(std::string scene, int frames) : scene_(std::move(scene)), frames_(frames) {}
    void Start() override {
        load_ = SceneManager::Get().LoadSceneAsync(scene_);
        load_->allowSceneActivation = false;
    }
    void Update() override {
        if (load_ && frames_ >= 0 && --frames_ <= 0) load_->allowSceneActivation = true;
    }

private:
    std::string scene_;
    int frames_;
    std::shared_ptr<SceneLoad> load_;
};

// The driver between frames of a bare engine, as the application runs it.
class ScriptDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        SceneManager::Get().Register("Probe", [this](Scene& scene) {
            SceneObject& root = SceneObject::CreateRoot(scene, "Root");
            root.Transform().SetSize({200, 200});
            root.Transform().anchoredPosition = {300, 300};
            SceneObject& ok = SceneObject::Create(root, "Ok");
            ok.AddComponent<Image>();
            probe = &ok.AddComponent<Probe>();
        });
        const auto holding = [](const char* next, int frames) {
            return [next, frames](Scene& scene) {
                SceneObject::CreateRoot(scene, "Root").AddComponent<HeldLoad>(next, frames);
            };
        };
        SceneManager::Get().Register("Redirect", holding("Probe", 3));
        SceneManager::Get().Register("Stuck", holding("Probe", -1));
        SceneManager::Get().Register("Other", [](Scene& scene) { SceneObject::CreateRoot(scene, "Root"); });
        SceneManager::Get().LoadScene(entry);
    }
    void TearDown() override { Engine::Get().Reset(); }

    // Frames run until the driver finished, the first (loading) one included.
    int Run(const std::string& script) {
        ScriptDriver driver(Script::Parse(script, "s"), "s", [](const std::string&) { return true; });
        int frames = 0;
        for (; frames < 1000; ++frames) {
            driver.BeforeFrame();
            if (driver.Finished()) break;
            Engine::Get().RunFrame(1.0 / 60);
        }
        failure = driver.FailureMessage();
        return frames;
    }

    Probe* probe = nullptr;
    std::string failure;
    const char* entry = "Probe";
};

TEST_F(ScriptDriverTest, StepsTakeTheirFrames) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"expect scene Probe", 1},            // checks take no frame
        {"seed 7", 1},
        {"frames 3", 1 + 3},
        {"wait 1", 1 + 60},                   // game seconds at the fixed step
        {"wait 0.001", 1 + 1},                // at least one frame
        {"tap Root/Ok", 1 + 2},               // press, then release
        {"focus off\nframes 2", 1 + 1 + 2},
    };
    for (const auto& [script, frames] : cases) {
        SCOPED_TRACE(script);
        SetUp();
        EXPECT_EQ(Run(script), frames);
        EXPECT_EQ(failure, "");
    }
}

TEST_F(ScriptDriverTest, ATapIsDeliveredBeforeTheNextStep) {
    EXPECT_EQ(Run("tap Root/Ok\ntap Root/Ok\nexpect scene Probe"), 1 + 4);
    EXPECT_EQ(probe->clicks, 2);
}

TEST_F(ScriptDriverTest, FocusReachesComponentsAndAFailureStopsTheScript) {
    Run("focus off\nfocus on\nexpect scene Other\nfocus off");
    EXPECT_EQ(probe->focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(failure, "s:3: expect scene: expected 'Other' but found 'Probe'");
}

TEST_F(ScriptDriverTest, ASeedRepeatsTheSharedDraws) {
    const auto draws = [this] {
        SetUp();
        Run("seed 7");
        return std::vector<int>{Random::Range(0, 1 << 30), Random::Range(0, 1 << 30), Random::Range(0, 1 << 30)};
    };
    const auto first = draws();
    Random::Seed(99);
    EXPECT_EQ(draws(), first);
}

TEST_F(ScriptDriverTest, TapsNeedAnActiveObject) {
    Run("tap Root/Missing");
    EXPECT_EQ(failure, "s:1: tap Root/Missing: no object at this path");
    SetUp();
    SceneManager::Get().Register("Probe", [](Scene& scene) { SceneObject::CreateRoot(scene, "Root").SetActive(false); });
    Run("tap Root");
    EXPECT_EQ(failure, "s:1: tap Root: the object is inactive");
}

// A script's first step and a load step wait for loads asked for before them,
// which activate first, one a frame.
TEST_F(ScriptDriverTest, StepsWaitForTheLoadsBeforeThem) {
    entry = "Redirect"; // the entry scene sends on at once, as for a new learner
    SetUp();
    Run("expect scene Probe");
    EXPECT_EQ(failure, "");

    entry = "Probe";
    SetUp();
    Run("load Redirect\nload Other\nexpect scene Other");
    EXPECT_EQ(failure, "");

    SetUp();
    EXPECT_LT(Run("load Stuck\nload Other\nexpect scene Other"), 1000);
    EXPECT_EQ(failure, "s:2: load Other: the scene did not activate");
}

} // namespace
} // namespace tg
