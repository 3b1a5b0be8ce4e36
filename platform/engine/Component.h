#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace tg {

class SceneObject;
class RectTransform;

// Behaviour attached to a scene object. The engine calls, in this order:
// Awake (when added, or at the first activation when added to an inactive
// object), OnEnable (whenever it becomes active and enabled), Start (once, before
// the first Update while active), Update and LateUpdate each frame, OnDisable,
// OnDestroy, and OnApplicationFocus on focus changes.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    RectTransform& Transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a task: its first step runs now, up to its first wait; it then
    // resumes from the frame loop. It stops when the object is deactivated or
    // destroyed, or on StopTask.
    TaskHandle StartTask(Task task);
    void StopTask(const TaskHandle& handle);
    void StopAllTasks();

    // "Name (ClassName)", as the engine writes an object.
    std::string ToString() const;
    // Class name without namespace; derived classes need not override it.
    virtual std::string TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Engine;

    // Each lifecycle callback, called at most as often as the order above allows.
    void RunAwake();
    void RunOnEnable();
    void RunOnDisable();
    void RunOnDestroy();
    // Its object went inactive or away: tasks stop, then OnDisable.
    void Deactivate();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool destroyCalled_ = false;
    bool destroyRequested_ = false; // Destroy() of this component
    bool destroying_ = false;       // requested, or its object is going
    // Started here and possibly running: the stop on deactivation looks no further.
    std::vector<std::shared_ptr<TaskState>> tasks_;
};

} // namespace tg
