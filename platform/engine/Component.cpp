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
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        Guarded([this] { return ToString() + ":OnEnable()"; }, [this] { OnEnable(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        Guarded([this] { return ToString() + ":OnDisable()"; }, [this] { OnDisable(); });
    }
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
    Engine::Resume(state);
    if (!state->done) Engine::Get().ScheduleTask(state);
    return TaskHandle(state);
}

void Component::StopTask(const TaskHandle& handle) {
    if (handle.State() && handle.State()->owner == this) handle.State()->Stop();
}

void Component::StopAllTasks() { Engine::Get().StopTasksOf(*this); }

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
