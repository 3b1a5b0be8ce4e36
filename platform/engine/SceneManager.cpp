#include "platform/engine/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace tg {

SceneManager& SceneManager::Get() {
    // Never destroyed: objects torn down at exit still reach it.
    static SceneManager* manager = new SceneManager;
    return *manager;
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) const { return builders_.contains(name); }

Scene& SceneManager::ActiveScene() {
    if (!active_) active_ = std::make_unique<Scene>(StartSceneName);
    return *active_;
}

Scene& SceneManager::PersistentScene() {
    if (!persistent_) persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    return *persistent_;
}

void SceneManager::LoadScene(const std::string& name) { LoadSceneAsync(name); }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    if (!Has(name)) {
        Log::Error("SceneManager:LoadSceneAsync() scene '" + name + "' is not registered");
        load->isDone = true;
        return load;
    }
    pending_.push_back(load);
    return load;
}

void SceneManager::StepLoads() {
    // Scenes are built by code, so a load is ready one frame after it was asked
    // for; it then holds at 0.9 until its activation is allowed.
    while (!pending_.empty()) {
        const std::shared_ptr<SceneLoad> load = pending_.front();
        if (load->progress < 0.9f) {
            load->progress = 0.9f;
            if (!load->allowSceneActivation) return;
        }
        if (!load->allowSceneActivation) return;
        pending_.pop_front();
        Activate(*load);
    }
}

void SceneManager::Activate(SceneLoad& load) {
    Engine& engine = Engine::Get();
    engine.FlushDestroyed();
    const std::string oldName = ActiveScene().Name();
    if (active_) {
        activeSceneEnding.Invoke(oldName);
        for (const auto& root : active_->roots_) root->MarkDestroying();
        for (const auto& root : active_->roots_) root->RunDestroyCallbacks();
        active_.reset();
    }
    // Destroy() calls made by the old scene's OnDestroy.
    engine.FlushDestroyed();
    active_ = std::make_unique<Scene>(load.sceneName);
    Guarded([&] { return "SceneManager:Activate() building '" + load.sceneName + "'"; },
            [&] { builders_.at(load.sceneName)(*active_); });
    load.progress = 1;
    load.isDone = true;
    activeSceneChanged.Invoke(oldName, load.sceneName);
}

void SceneManager::Reset() {
    pending_.clear();
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        for (const auto& root : scene->roots_) root->MarkDestroying();
        for (const auto& root : scene->roots_) root->RunDestroyCallbacks();
    }
    active_.reset();
    persistent_.reset();
    activeSceneChanged.RemoveAll();
    activeSceneEnding.RemoveAll();
}

} // namespace tg
