#include "platform/engine/Scene.h"

#include "platform/engine/SceneObject.h"

namespace tg {

Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() != rootName || root->IsDestroying()) continue;
        if (slash == std::string_view::npos) return root.get();
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
void CollectTagged(SceneObject& object, std::string_view tag, std::vector<SceneObject*>& out) {
    if (object.IsDestroying()) return;
    if (object.Tag() == tag) out.push_back(&object);
    for (const auto& child : object.Children()) CollectTagged(*child, tag, out);
}
} // namespace

std::vector<SceneObject*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& root : roots_) CollectTagged(*root, tag, found);
    return found;
}

} // namespace tg
