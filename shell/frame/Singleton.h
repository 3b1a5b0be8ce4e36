#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace tg {

// One static instance per class T (T derives from Singleton<T>). A persistent
// singleton survives scene changes and allows only one; a scene-bound one is
// replaced by the newest object.
template <typename T>
class Singleton : public Component {
public:
    // Set on the scene object before it first activates.
    bool isPersistant = false;

    static inline Ref<T> instance;

    // Overrides call this first and stop when the object turned out a duplicate.
    void Awake() override {
        if (isPersistant && instance && instance.Get() != this) {
            duplicate_ = true;
            Destroy(Owner());
            return;
        }
        instance = static_cast<T*>(this);
        if (isPersistant) DontDestroyOnLoad(Owner());
    }

protected:
    bool IsDuplicate() const { return duplicate_; }

private:
    bool duplicate_ = false;
};

} // namespace tg
