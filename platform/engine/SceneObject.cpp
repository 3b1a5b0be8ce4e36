#include "platform/engine/SceneObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <deque>

namespace tg {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : name_(std::move(name)), scene_(&scene), parent_(parent), rect_(*this) {
    activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    destroying_ = parent ? parent->destroying_ : scene.unloading_;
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
    c.destroying_ = destroying_;
    components_.push_back(std::move(component));
    if (!activeInHierarchy_) return; // Awake waits for the first activation
    c.RunAwake();
    if (!c.destroying_ && activeInHierarchy_) c.RunOnEnable();
}

namespace {
// Refs to a vector's items as they stand now. Walks nest (a callback may walk
// again), so the buffers form a stack that keeps its capacity between frames.
template <typename T>
class Snapshot {
public:
    explicit Snapshot(const std::vector<std::unique_ptr<T>>& items) : refs_(Acquire()) {
        for (const auto& item : items) refs_.emplace_back(item.get());
    }
    ~Snapshot() {
        refs_.clear();
        --depth_;
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    auto begin() const { return refs_.cbegin(); }
    auto end() const { return refs_.cend(); }

private:
    static std::vector<Ref<T>>& Acquire() {
        if (depth_ == buffers_.size()) buffers_.emplace_back(); // a deque: outer buffers stay put
        return buffers_[depth_++];
    }
    static inline std::deque<std::vector<Ref<T>>> buffers_;
    static inline std::size_t depth_ = 0;
    std::vector<Ref<T>>& refs_;
};
} // namespace

template <typename OnComponent, typename OnChild>
void SceneObject::Walk(OnComponent onComponent, OnChild onChild) {
    for (const Ref<Component>& c : Snapshot<Component>(components_))
        if (c && c->owner_ == this && !onComponent(*c)) return;
    for (const Ref<SceneObject>& child : Snapshot<SceneObject>(children_))
        if (child && child->parent_ == this && !onChild(*child)) return;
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
    // A callback that flips the object back ends this walk: its own walk does the rest.
    Walk(
        [this, now](Component& c) {
            if (!now)
                c.Deactivate();
            else if (!c.destroying_) {
                c.RunAwake();
                if (activeInHierarchy_) c.RunOnEnable();
            }
            return activeInHierarchy_ == now;
        },
        [this, now](SceneObject& child) {
            child.UpdateActiveInHierarchy(now);
            return activeInHierarchy_ == now;
        });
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

void SceneObject::RefreshDestroying() {
    const bool now = destroyRequested_ || (parent_ ? parent_->destroying_ : scene_->unloading_);
    if (now == destroying_) return; // then nothing below changes either
    destroying_ = now;
    for (auto& c : components_) c->destroying_ = c->destroyRequested_ || now;
    for (auto& child : children_) child->RefreshDestroying();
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
    // Leaving a subtree that is going saves the object; joining one dooms it.
    RefreshDestroying();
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

void SceneObject::RunDestroyCallbacks() {
    // Switched off as a whole first: a child that leaves in its OnDisable (back
    // to its pool) is no longer part of what goes.
    UpdateActiveInHierarchy(false);
    RunOnDestroyInSubtree();
    if (destroying_) MarkSubtreeDestroyed();
}

void SceneObject::RunOnDestroyInSubtree() {
    if (!destroying_) return; // it left
    activeInHierarchy_ = false;
    Walk(
        [](Component& c) {
            c.Deactivate(); // if a callback switched it on again
            c.RunOnDestroy();
            return true;
        },
        [](SceneObject& child) {
            child.RunOnDestroyInSubtree();
            return true;
        });
}

// Only after every OnDestroy: until then the subtree's Refs read present.
void SceneObject::MarkSubtreeDestroyed() {
    MarkDestroyed();
    for (auto& c : components_) c->MarkDestroyed();
    for (auto& child : children_) child->MarkSubtreeDestroyed();
}

void Destroy(SceneObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    object.RefreshDestroying();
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
    root->RefreshDestroying(); // saved from the scene it left
}

} // namespace tg
