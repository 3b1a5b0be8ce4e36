#include "platform/engine/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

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
    if (pending_.empty()) return;
    const std::shared_ptr<SceneLoad> load = pending_.front();
    load->progress = std::max(load->progress, 0.9f);
    if (!load->allowSceneActivation) return;
    pending_.pop_front();
    Activate(*load);
}

void SceneManager::TearDown(Scene& scene) {
    scene.unloading_ = true;
    for (const auto& root : scene.roots_) root->RefreshDestroying();
    while (!scene.roots_.empty()) {
        std::vector<Ref<SceneObject>> roots;
        roots.reserve(scene.roots_.size());
        for (const auto& root : scene.roots_) roots.emplace_back(root.get());
        for (const Ref<SceneObject>& root : roots)
            if (root && &root->GetScene() == &scene) root->RunDestroyCallbacks();
        std::erase_if(scene.roots_, [](const std::unique_ptr<SceneObject>& root) { return !root->IsAlive(); });
    }
}

// Only the old scene's objects go before the builder: a Destroy() waiting for
// the end of the frame on a kept object still waits for it.
void SceneManager::Activate(SceneLoad& load) {
    const std::string oldName = ActiveScene().Name();
    activeSceneEnding.Invoke(oldName);
    TearDown(*active_);
    active_ = std::make_unique<Scene>(load.sceneName);
    Guarded([&] { return "SceneManager:Activate() building '" + load.sceneName + "'"; },
            [&] { builders_.at(load.sceneName)(*active_); });
    load.progress = 1;
    load.isDone = true;
    activeSceneChanged.Invoke(oldName, load.sceneName);
}

void SceneManager::Reset() {
    for (const auto& load : pending_) load->isDone = true; // superseded: nobody waits on it forever
    pending_.clear();
    for (Scene* scene : {active_.get(), persistent_.get()})
        if (scene) TearDown(*scene);
    active_.reset();
    persistent_.reset();
    activeSceneChanged.RemoveAll();
    activeSceneEnding.RemoveAll();
}

} // namespace tg
