#pragma once

#include "platform/engine/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace tg {

class Component;

// What a suspended task waits for.
struct TaskWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Task };
    Kind kind = Kind::None;
    double seconds = 0;          // remaining, for Seconds and RealSeconds
    std::function<bool()> until; // for Until
    std::shared_ptr<struct TaskState> other; // for Task
};

// Shared state of one running task; TaskHandle, its component and the
// scheduler hold it.
struct TaskState {
    std::coroutine_handle<> handle;
    Ref<Component> owner;
    TaskWait wait;
    // A task started by `co_await` of a Task belongs to the awaiting one: it
    // stops with it, and its end resumes it at once.
    std::shared_ptr<TaskState> child;
    std::weak_ptr<TaskState> parent;
    std::int64_t waitFrame = 0; // frame in which the wait began (Time::currentFrame)
    bool done = false;
    bool running = false;       // inside a resume: the frame may not be destroyed now
    std::exception_ptr error;
    ~TaskState();
    // Ends the task and the child it awaits; the coroutine frame goes at once,
    // or after its running step.
    void Stop();
};

// A frame-stepped coroutine. Write `Task Run() { ...; co_await Wait::Seconds(1); ... }`.
class Task {
public:
    struct promise_type {
        std::shared_ptr<TaskState> state = std::make_shared<TaskState>();

        Task get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { state->done = true; }
        void unhandled_exception();
    };

    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    ~Task();

    std::shared_ptr<TaskState> Release();

    // Awaiting a task from another task starts it on the same component and waits
    // until it has finished; stopping the awaiting task stops it too.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<TaskState> state_;
};

// Names a started task; empty when the task never started. A task awaiting a
// handle only waits: stopping the waiter leaves the awaited task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    const std::shared_ptr<TaskState>& State() const { return state_; }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Task::promise_type> awaiting) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<TaskState> state_;
};

// The waits a task can await.
namespace Wait {
struct Awaiter {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) const;
    void await_resume() const noexcept {}
};
// Seconds of game (scaled) time; at least one frame.
Awaiter Seconds(double seconds);
// Seconds of real (unscaled) time; at least one frame.
Awaiter RealSeconds(double seconds);
Awaiter NextFrame();
// After this frame's drawing.
Awaiter EndOfFrame();
// Checked once per frame, from the next frame on.
Awaiter Until(std::function<bool()> condition);
} // namespace Wait

} // namespace tg
