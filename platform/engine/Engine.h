#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace tg {

class SceneObject;
class Component;
struct TaskState;

// The platform side of a frame: the backend that feeds input and draws.
class IFrameBackend {
public:
    virtual ~IFrameBackend() = default;
    // Feeds this frame's platform events to Input; returns false when the
    // program was asked to quit. Reports focus changes through the engine.
    virtual bool PollEvents() = 0;
    // Lays out and draws the frame (layout groups, widgets), then presents.
    virtual void LayoutAndDraw() = 0;
};

// Runs frames in the fixed order the application relies on:
//  1. platform events and input     2. focus changes (OnApplicationFocus)
//  3. a held scene load that may activate   4. pending Starts
//  5. pointer dispatch              6. Update
//  7. tasks waiting on the next frame or on seconds   8. tweens
//  9. LateUpdate                    10. layout and drawing
// 11. tasks waiting on the end of the frame   12. deferred destruction
// 13. time advances by the frame's duration.
// Every callback runs inside a guard: an exception is logged, reported as a
// non-fatal crash, and the frame goes on.
class Engine {
public:
    static Engine& Get();

    void SetBackend(IFrameBackend* backend) { backend_ = backend; }
    // The screen in pixels; root objects lay out in it.
    Vector2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vector2 size) { screenSize_ = size; }

    // Runs one frame and advances time by frameSeconds; false once quit was asked.
    bool RunFrame(double frameSeconds);
    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    // Queued focus change, delivered in step 2 of the next frame.
    void NotifyFocus(bool focused);
    bool HasFocus() const { return focused_; }

    // Scheduling, used by components and the destroy functions.
    void ScheduleTask(std::shared_ptr<TaskState> task);
    void ScheduleDestroy(SceneObject& object);
    void ScheduleDestroy(Component& component);
    // Runs the deferred destructions now (end of frame, scene replacement).
    void FlushDestroyed();

    // Roots of the active scene, then of the kept-across-scenes one, stably
    // sorted by sorting order: the order in which frames are drawn and the
    // reverse of the order in which pointers hit.
    void RootsInDrawOrder(std::vector<SceneObject*>& out) const;

    // Tears down every scene and task (end of program, test teardown).
    void Reset();

    // Resumes one task step inside the guard; a task started by `co_await`
    // that ends there resumes its awaiting task at once.
    static void Resume(std::shared_ptr<TaskState> task);

private:
    void StepTasks(bool endOfFrame);
    void CollectComponents();
    void RunStarts();
    void RunUpdates(bool late);
    void DeliverFocus();

    IFrameBackend* backend_ = nullptr;
    Vector2 screenSize_{1080, 1920};
    bool quit_ = false;
    bool focused_ = true;
    std::vector<bool> focusQueue_;
    std::vector<std::shared_ptr<TaskState>> tasks_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Component*> frameComponents_; // reused each frame
    std::vector<SceneObject*> roots_;         // reused each frame
    PointerDispatcher pointers_;
};

} // namespace tg
