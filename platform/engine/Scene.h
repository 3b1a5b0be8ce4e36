#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class SceneObject;

// One loaded scene: a name and its root objects (sibling order is draw order).
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    // A root by name, or a descendant by path "Root/Child".
    SceneObject* Find(std::string_view path) const;
    // Every object with this tag, active or not.
    std::vector<SceneObject*> FindWithTag(std::string_view tag) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend void DontDestroyOnLoad(SceneObject&);
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool unloading_ = false; // every object in it is going
};

} // namespace tg
