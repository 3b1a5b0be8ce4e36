#pragma once

#include "platform/core/Event.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tg {

class Scene;
class SceneObject;

// A background scene load. Progress reaches 0.9 when the scene is ready and holds
// there while activation is not allowed.
class SceneLoad {
public:
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    std::string sceneName;
};

// Scenes are builders registered by name. One scene is active at a time; a load
// replaces it. Objects marked DontDestroyOnLoad live in a scene of their own.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static SceneManager& Get();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const;

    // Replaces the active scene in the next frame's load step (old objects'
    // OnDisable/OnDestroy first, then the builder). Never tears down the scene
    // in the middle of a frame callback.
    void LoadScene(const std::string& name);
    // Starts a background load; the frame loop makes progress and activates it.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);

    // A load was asked for and has not activated yet.
    bool HasPendingLoad() const { return !pending_.empty(); }

    Scene& ActiveScene();
    Scene& PersistentScene();
    // Old and new scene names.
    Event<const std::string&, const std::string&> activeSceneChanged;
    // The name of the scene about to be replaced, raised while all of its
    // objects are still alive: the last moment to move an object out of it
    // (under a kept-across-scenes one) before its OnDisable/OnDestroy run.
    Event<const std::string&> activeSceneEnding;

    // Frame step: moves the first pending load on and activates it when
    // allowed. One activation per frame, so every scene gets its Start; a load
    // asked for during one (by a builder, an OnDestroy or the change event)
    // waits for the next frame.
    void StepLoads();
    // Destroys every scene (end of program, or a test's teardown); pending loads
    // end as done.
    void Reset();

    // The object-less scene the program starts in, until the first load.
    static constexpr const char* StartSceneName = "";

private:
    void Activate(SceneLoad& load);
    // OnDisable and OnDestroy for every object of the scene, also for roots
    // made in it meanwhile, then frees them.
    static void TearDown(Scene& scene);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::deque<std::shared_ptr<SceneLoad>> pending_;
};

} // namespace tg
