#include "shell/frame/SceneLoader.h"

#include "data/Profile.h"
#include "platform/core/Clock.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "shell/localization/Localize.h"
#include "shell/services/Parameter.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseCrashalitics.h"

#include <algorithm>

namespace tg {

using namespace UniversalAnalytics;

namespace {
// The background load holds at this progress while its activation is held.
constexpr float ReadyProgress = 0.9f;
constexpr const char* CurrentSceneKey = "CurrentScene";
} // namespace

SceneLoader::SceneLoader() : loadStartTime(Clock::LocalTicks()), loadingGateTime(loadStartTime) {}

SceneLoader::~SceneLoader() { Unsubscribe(); }

bool SceneLoader::LoadScene(const std::string& sceneName, float minLoadingTime) {
    if (accepted_) return false;
    accepted_ = true;
    if (UniversalFirebaseApp::instance().isReady())
        UniversalFirebaseAnalytics::instance().LogEvent(
            "load_scene", {Parameter("To", sceneName), Parameter("From", SceneManager::Get().ActiveScene().Name())});
    loadStartTime = Clock::LocalTicks();
    loadingGateTime = loadStartTime + ticks::FromSeconds(minLoadingTime);
    StartTask(Load(sceneName));
    return true;
}

Task SceneLoader::Load(std::string sceneName) {
    isLoading_ = true;
    ShowLoadingTip();
    if (loadingScreen) loadingScreen->SetActive(true);
    Owner().SetAsLastSibling();
    const std::shared_ptr<SceneLoad> load = SceneManager::Get().LoadSceneAsync(sceneName);
    load->allowSceneActivation = false;
    while (load->progress < ReadyProgress || Clock::LocalTicks() < loadingGateTime) {
        if (progressSlider) progressSlider->SetValue(std::clamp(load->progress / ReadyProgress, 0.f, 1.f));
        co_await Wait::NextFrame();
    }
    load->allowSceneActivation = true;
    isLoading_ = false;
}

void SceneLoader::ShowLoadingTip() {
    if (!hintText) return;
    Localize* localize = hintText->Owner().GetComponent<Localize>();
    if (localize) localize->QuickConnect(Profile::instance().GetRandomHint());
}

void SceneLoader::Start() { StartTask(TrackCurrentScene()); }

Task SceneLoader::TrackCurrentScene() {
    while (!UniversalFirebaseApp::instance().isReady()) co_await Wait::EndOfFrame();
    SceneManager& scenes = SceneManager::Get();
    sceneChanged_ = scenes.activeSceneChanged.Add([](const std::string&, const std::string& now) {
        UniversalFirebaseCrashalitics::instance().SetCustomKey(CurrentSceneKey, now);
    });
    UniversalFirebaseCrashalitics::instance().SetCustomKey(CurrentSceneKey, scenes.ActiveScene().Name());
}

void SceneLoader::Unsubscribe() {
    if (sceneChanged_ == 0) return;
    SceneManager::Get().activeSceneChanged.Remove(sceneChanged_);
    sceneChanged_ = 0;
}

} // namespace tg
