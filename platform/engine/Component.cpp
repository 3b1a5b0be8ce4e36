#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/SceneObject.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace tg {

Component::~Component() { StopAllTasks(); }

RectTransform& Component::Transform() const { return owner_->Transform(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) return;
    if (enabled)
        RunOnEnable();
    else
        RunOnDisable();
}

void Component::RunAwake() {
    if (awoken_) return;
    awoken_ = true;
    Guarded([this] { return ToString() + ":Awake()"; }, [this] { Awake(); });
}

void Component::RunOnEnable() {
    if (!enabled_ || enabledCalled_) return;
    enabledCalled_ = true;
    Guarded([this] { return ToString() + ":OnEnable()"; }, [this] { OnEnable(); });
}

void Component::RunOnDisable() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    Guarded([this] { return ToString() + ":OnDisable()"; }, [this] { OnDisable(); });
}

void Component::RunOnDestroy() {
    if (!awoken_ || destroyCalled_) return;
    destroyCalled_ = true;
    Guarded([this] { return ToString() + ":OnDestroy()"; }, [this] { OnDestroy(); });
}

void Component::Deactivate() {
    StopAllTasks();
    RunOnDisable();
}

TaskHandle Component::StartTask(Task task) {
    std::shared_ptr<TaskState> state = task.Release();
    if (!state) return {};
    if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) {
        // Like the engines this mirrors: a task cannot start on an inactive object.
        state->Stop();
        return TaskHandle(state);
    }
    state->owner = this;
    std::erase_if(tasks_, [](const std::shared_ptr<TaskState>& t) { return t->done; });
    tasks_.push_back(state); // before the first step, which may switch the object off
    Engine::Resume(state);
    if (!state->done) Engine::Get().ScheduleTask(state);
    return TaskHandle(state);
}

void Component::StopTask(const TaskHandle& handle) {
    if (handle.State() && handle.State()->owner == this) handle.State()->Stop();
}

void Component::StopAllTasks() {
    // Moved out first: a frame's destruction may start other tasks here.
    const auto tasks = std::move(tasks_);
    tasks_.clear();
    for (const auto& task : tasks) task->Stop();
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

std::string Component::ToString() const {
    return (owner_ ? owner_->Name() : std::string()) + " (" + TypeName() + ")";
}

} // namespace tg
