#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/frame/Singleton.h"

#include <cstdint>
#include <string>

namespace tg {

class SceneLoad;

// The one way to change scenes: behind this scene's loading screen, with a
// loading tip and a progress bar, never sooner than the asked minimum time.
// The loading screen is never hidden here; it goes with its scene.
class SceneLoader : public Singleton<SceneLoader> {
public:
    Ref<SceneObject> loadingScreen; // inactive until a load starts
    Ref<Slider> progressSlider;
    Ref<Text> hintText; // carries a Localize component
    std::int64_t loadStartTime;   // local ticks
    std::int64_t loadingGateTime; // local ticks: the earliest activation

    SceneLoader();
    ~SceneLoader() override;

    // False, and nothing happens, once this loader has accepted a load: the old
    // scene still runs until the swap, and a second load would navigate twice.
    bool LoadScene(const std::string& sceneName, float minLoadingTime);
    // A load runs and has not yet been allowed to activate.
    bool isLoading() const { return isLoading_; }

    void Start() override;

private:
    Task Load(std::string sceneName);
    Task TrackCurrentScene();
    void ShowLoadingTip();
    void Unsubscribe();

    bool isLoading_ = false;
    bool accepted_ = false;
    Event<const std::string&, const std::string&>::Handle sceneChanged_ = 0;
};

} // namespace tg
