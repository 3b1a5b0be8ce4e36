#include "platform/engine/SceneObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>

namespace tg {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : name_(std::move(name)), scene_(&scene), parent_(parent), rect_(*this) {
    activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
}

SceneObject::~SceneObject() {
    // Components first: their destructors may still look at the object.
    components_.clear();
    children_.clear();
}

SceneObject& SceneObject::CreateRoot(Scene& scene, std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(scene, nullptr, std::move(name)));
    SceneObject& ref = *object;
    scene.roots_.push_back(std::move(object));
    return ref;
}

SceneObject& SceneObject::Create(SceneObject& parent, std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(*parent.scene_, &parent, std::move(name)));
    SceneObject& ref = *object;
    parent.children_.push_back(std::move(object));
    return ref;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (!activeInHierarchy_) return; // Awake waits for the first activation
    c.awoken_ = true;
    Guarded([&c] { return c.ToString() + ":Awake()"; }, [&c] { c.Awake(); });
    if (c.enabled_ && !c.enabledCalled_ && !c.destroying_ && activeInHierarchy_) {
        c.enabledCalled_ = true;
        Guarded([&c] { return c.ToString() + ":OnEnable()"; }, [&c] { c.OnEnable(); });
    }
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Snapshots: callbacks may add components or children.
    const std::size_t componentCount = components_.size();
    for (std::size_t i = 0; i < componentCount && i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroying_) continue;
        if (now) {
            if (!c.awoken_) {
                c.awoken_ = true;
                Guarded([&c] { return c.ToString() + ":Awake()"; }, [&c] { c.Awake(); });
            }
            if (c.enabled_ && !c.enabledCalled_ && activeInHierarchy_) {
                c.enabledCalled_ = true;
                Guarded([&c] { return c.ToString() + ":OnEnable()"; }, [&c] { c.OnEnable(); });
            }
        } else {
            c.StopAllTasks();
            if (c.enabledCalled_) {
                c.enabledCalled_ = false;
                Guarded([&c] { return c.ToString() + ":OnDisable()"; }, [&c] { c.OnDisable(); });
            }
        }
    }
    if (activeInHierarchy_ != now) return; // a callback changed it again
    const std::size_t childCount = children_.size();
    for (std::size_t i = 0; i < childCount && i < children_.size(); ++i)
        children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

namespace {
std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(SceneObject& object, Scene& scene) {
    return object.Parent() ? const_cast<std::vector<std::unique_ptr<SceneObject>>&>(object.Parent()->Children())
                           : const_cast<std::vector<std::unique_ptr<SceneObject>>&>(scene.Roots());
}
} // namespace

int SceneObject::SiblingIndex() const {
    auto& siblings = SiblingsOf(const_cast<SceneObject&>(*this), *scene_);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = SiblingsOf(*this, *scene_);
    const int from = SiblingIndex();
    if (from < 0) return;
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = SiblingsOf(*this, *scene_);
    const int index = SiblingIndex();
    if (index < 0) return nullptr;
    auto self = std::move(siblings[index]);
    siblings.erase(siblings.begin() + index);
    return self;
}

void SceneObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->MoveToScene(scene);
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) {
        SetAsLastSibling();
        return;
    }
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return; // would make a cycle
    auto self = Detach();
    if (!self) return;
    parent_ = parent;
    if (parent) {
        if (parent->scene_ != scene_) MoveToScene(*parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name_ == name && !child->destroying_) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::MarkDestroying() {
    destroying_ = true;
    for (auto& c : components_) c->destroying_ = true;
    for (auto& child : children_) child->MarkDestroying();
}

void SceneObject::RunDestroyCallbacks() {
    for (auto& child : children_) child->RunDestroyCallbacks();
    for (auto& component : components_) {
        Component& c = *component;
        c.StopAllTasks();
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            Guarded([&c] { return c.ToString() + ":OnDisable()"; }, [&c] { c.OnDisable(); });
        }
        if (c.awoken_) Guarded([&c] { return c.ToString() + ":OnDestroy()"; }, [&c] { c.OnDestroy(); });
    }
    activeInHierarchy_ = false;
    MarkDestroyed();
    for (auto& component : components_) component->MarkDestroyed();
}

void Destroy(SceneObject& object) {
    if (object.destroying_) return;
    object.MarkDestroying();
    Engine::Get().ScheduleDestroy(object);
}

void Destroy(Component& component) { Engine::Get().ScheduleDestroy(component); }

void DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    Scene& persistent = SceneManager::Get().PersistentScene();
    if (&root->GetScene() == &persistent) return;
    auto self = root->Detach();
    root->MoveToScene(persistent);
    persistent.roots_.push_back(std::move(self));
}

} // namespace tg
