#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tg {

class Component;
class Scene;

// A node of a scene: name, tag, active flag, ordered children (sibling order is
// draw order, the last on top), components and a RectTransform.
class SceneObject final : public Object {
public:
    // A root of the given scene, or a child of the given parent.
    static SceneObject& CreateRoot(Scene& scene, std::string name);
    static SceneObject& Create(SceneObject& parent, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // The own flag, and whether the object and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Draw and hit-test order between roots (higher on top); a canvas sets it.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    SceneObject* Parent() const { return parent_; }
    // Moves the object under a new parent (or to the scene roots with null), as
    // the last sibling.
    void SetParent(SceneObject* parent);
    Scene& GetScene() const { return *scene_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const { return *children_.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by slash-separated child names ("Panel/Ok/Label"); null when absent.
    SceneObject* Find(std::string_view path) const;
    // Path from the scene root, "Root/Panel/Ok".
    std::string Path() const;

    RectTransform& Transform() { return rect_; }
    const RectTransform& Transform() const { return rect_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Marked by Destroy; removed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // "Name (ClassName)" is the components' text form; an object's is its name.
    std::string ToString() const { return name_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class Engine;
    friend void Destroy(SceneObject&);
    friend void DontDestroyOnLoad(SceneObject&);
    SceneObject(Scene& scene, SceneObject* parent, std::string name);

    void Attach(std::unique_ptr<Component> component);
    // The one walk of the lifecycle: each component, then each child, on
    // snapshots; what a callback destroys or moves elsewhere is skipped, and a
    // visit returning false ends the walk.
    template <typename OnComponent, typename OnChild>
    void Walk(OnComponent onComponent, OnChild onChild);
    void UpdateActiveInHierarchy(bool parentActive);
    // Going: destroyed itself, or under something going (its parent, or the
    // scene being unloaded). Follows the object when it moves.
    void RefreshDestroying();
    // OnDisable then OnDestroy through what is still in the subtree; the caller
    // then frees it.
    void RunDestroyCallbacks();
    void RunOnDestroyInSubtree();
    void MarkSubtreeDestroyed();
    std::unique_ptr<SceneObject> Detach();
    void MoveToScene(Scene& scene);

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool destroying_ = false;
    int sortingOrder_ = 0;
    Scene* scene_;
    SceneObject* parent_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
};

// Deferred to the end of the frame: OnDisable and OnDestroy run then, and from
// then on every Ref to the object or its components reads as absent.
void Destroy(SceneObject& object);
void Destroy(Component& component);
// Keeps a root object (or the root above it) across scene changes.
void DontDestroyOnLoad(SceneObject& object);

} // namespace tg
