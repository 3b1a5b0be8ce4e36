#include "platform/engine/Task.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace tg {

TaskState::~TaskState() {
    if (handle) handle.destroy();
}

void TaskState::Stop() {
    done = true;
    wait = {};
    if (const auto awaited = std::move(child)) awaited->Stop();
    if (handle && !running) {
        // The frame's promise may hold the last reference to this state.
        const auto frame = handle;
        handle = nullptr;
        frame.destroy();
    }
}

Task Task::promise_type::get_return_object() {
    state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    return Task(state);
}

void Task::promise_type::unhandled_exception() {
    state->error = std::current_exception();
    state->done = true;
}

Task::Task(Task&& other) noexcept : state_(std::move(other.state_)) {}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (state_) state_->Stop();
        state_ = std::move(other.state_);
    }
    return *this;
}

// A task that was never started: its frame and state refer to each other.
Task::~Task() {
    if (state_) state_->Stop();
}

std::shared_ptr<TaskState> Task::Release() { return std::move(state_); }

// A stopped task suspends at its next await, so the scheduler can free it.
bool Task::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    const std::shared_ptr<TaskState> parent = awaiting.promise().state;
    Component* owner = parent->owner.Get();
    const TaskHandle child = owner && !parent->done ? owner->StartTask(std::move(*this)) : TaskHandle();
    if (parent->done) { // stopped by the child's first step
        if (child.State()) child.State()->Stop();
        return true;
    }
    if (!child.IsRunning()) return false; // finished in its first step: go on at once
    parent->child = child.State();
    child.State()->parent = parent;
    parent->wait = {TaskWait::Kind::Task, 0, {}, child.State()};
    parent->waitFrame = Time::currentFrame();
    return true;
}

bool TaskHandle::await_suspend(std::coroutine_handle<Task::promise_type> awaiting) const {
    auto& state = awaiting.promise().state;
    if (state->done) return true;
    if (!IsRunning()) return false;
    state->wait = {TaskWait::Kind::Task, 0, {}, state_};
    state->waitFrame = Time::currentFrame();
    return true;
}

namespace Wait {
void Awaiter::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
    auto& state = h.promise().state;
    state->wait = wait;
    state->waitFrame = Time::currentFrame();
}

namespace {
Awaiter Make(TaskWait::Kind kind, double seconds = 0, std::function<bool()> until = {}) {
    return Awaiter{TaskWait{kind, seconds, std::move(until), nullptr}};
}
} // namespace

Awaiter Seconds(double seconds) { return Make(TaskWait::Kind::Seconds, seconds); }
Awaiter RealSeconds(double seconds) { return Make(TaskWait::Kind::RealSeconds, seconds); }
Awaiter NextFrame() { return Make(TaskWait::Kind::NextFrame); }
Awaiter EndOfFrame() { return Make(TaskWait::Kind::EndOfFrame); }
Awaiter Until(std::function<bool()> condition) { return Make(TaskWait::Kind::Until, 0, std::move(condition)); }
} // namespace Wait

} // namespace tg
