#include "platform/engine/Engine.h"

#include "platform/engine/Component.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/engine/TweenManager.h"

#include <algorithm>

namespace tg {

Engine& Engine::Get() {
    // Never destroyed: objects torn down at exit still reach it.
    static Engine* engine = new Engine;
    return *engine;
}

void Engine::RootsInDrawOrder(std::vector<SceneObject*>& out) const {
    out.clear();
    SceneManager& scenes = SceneManager::Get();
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
        for (const auto& root : scene->Roots()) out.push_back(root.get());
    std::stable_sort(out.begin(), out.end(),
                     [](const SceneObject* a, const SceneObject* b) { return a->SortingOrder() < b->SortingOrder(); });
}

bool Engine::RunFrame(double frameSeconds) {
    Time::BeginFrame(frameSeconds);
    if (backend_ && !backend_->PollEvents()) quit_ = true;                      // 1
    DeliverFocus();                                                             // 2
    SceneManager::Get().StepLoads();                                            // 3
    CollectComponents();
    RunStarts();                                                                // 4
    pointers_.Dispatch();                                                       // 5
    RunUpdates(false);                                                          // 6
    StepTasks(false);                                                           // 7
    TweenManager::Get().Update(Time::deltaTime(), Time::unscaledDeltaTime());  // 8
    RunUpdates(true);                                                           // 9
    if (backend_) Guarded([] { return "Engine:RunFrame() drawing"; }, [this] { backend_->LayoutAndDraw(); }); // 10
    StepTasks(true);                                                            // 11
    FlushDestroyed();                                                           // 12
    Time::Advance();                                                            // 13
    Input::EndFrame();
    return !quit_;
}

void Engine::NotifyFocus(bool focused) { focusQueue_.push_back(focused); }

void Engine::DeliverFocus() {
    if (focusQueue_.empty()) return;
    const std::vector<bool> changes = std::move(focusQueue_);
    focusQueue_.clear();
    for (bool focused : changes) {
        if (focused == focused_) continue;
        focused_ = focused;
        CollectComponents();
        for (Component* c : frameComponents_)
            if (c->IsActiveAndEnabled() && !c->destroying_)
                Guarded([c] { return c->ToString() + ":OnApplicationFocus()"; }, [c, focused] { c->OnApplicationFocus(focused); });
    }
}

namespace {
void Collect(SceneObject& object, std::vector<Component*>& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    for (const auto& c : object.Components()) out.push_back(c.get());
    for (const auto& child : object.Children()) Collect(*child, out);
}
} // namespace

// One walk per frame gives the components that may start and update; objects
// made later in the frame wait for the next one, as their Start must come first.
void Engine::CollectComponents() {
    frameComponents_.clear();
    RootsInDrawOrder(roots_);
    for (SceneObject* root : roots_) Collect(*root, frameComponents_);
}

void Engine::RunStarts() {
    for (std::size_t i = 0; i < frameComponents_.size(); ++i) {
        Component* c = frameComponents_[i];
        if (c->started_ || c->destroying_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded([c] { return c->ToString() + ":Start()"; }, [c] { c->Start(); });
    }
}

void Engine::RunUpdates(bool late) {
    for (std::size_t i = 0; i < frameComponents_.size(); ++i) {
        Component* c = frameComponents_[i];
        // Destroyed objects stay in memory until the end of the frame.
        if (!c->started_ || c->destroying_ || !c->IsActiveAndEnabled()) continue;
        if (late)
            Guarded([c] { return c->ToString() + ":LateUpdate()"; }, [c] { c->LateUpdate(); });
        else
            Guarded([c] { return c->ToString() + ":Update()"; }, [c] { c->Update(); });
    }
}

void Engine::ScheduleTask(std::shared_ptr<TaskState> task) { tasks_.push_back(std::move(task)); }

void Engine::Resume(std::shared_ptr<TaskState> task) {
    if (!task->handle || task->done) return;
    task->wait = {};
    task->running = true;
    task->handle.resume();
    task->running = false;
    if (task->error) {
        const Component* owner = task->owner.Get();
        Failure::Report((owner ? owner->ToString() : std::string("Task")) + ":task", task->error);
        task->error = nullptr;
        task->done = true;
    }
    if (!task->done) return;
    task->Stop();
    // The parent sees its child's end in the same step, wherever it stands in the list.
    const std::shared_ptr<TaskState> parent = task->parent.lock();
    if (parent && !parent->done && !parent->running && parent->wait.other == task) Resume(parent);
}

namespace {
bool IsReady(TaskState& task, bool endOfFrame) {
    TaskWait& wait = task.wait;
    if (endOfFrame) return wait.kind == TaskWait::Kind::EndOfFrame;
    if (wait.kind == TaskWait::Kind::EndOfFrame) return false;
    // Every wait but the end of the frame lasts into a later frame.
    if (task.waitFrame >= Time::currentFrame()) return false;
    switch (wait.kind) {
    case TaskWait::Kind::None:
    case TaskWait::Kind::NextFrame: return true;
    case TaskWait::Kind::Seconds:
        wait.seconds -= Time::deltaTime();
        return wait.seconds <= 1e-9;
    case TaskWait::Kind::RealSeconds:
        wait.seconds -= Time::unscaledDeltaTime();
        return wait.seconds <= 1e-9;
    case TaskWait::Kind::Until: {
        bool ready = false;
        Guarded([&task] { return (task.owner ? task.owner->ToString() : std::string("Task")) + ":wait condition"; },
                [&] { ready = wait.until(); });
        return ready;
    }
    case TaskWait::Kind::Task: return !wait.other || wait.other->done;
    case TaskWait::Kind::EndOfFrame: return false;
    }
    return false;
}
} // namespace

void Engine::StepTasks(bool endOfFrame) {
    const std::size_t count = tasks_.size(); // tasks started during the walk wait
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TaskState> task = tasks_[i];
        if (task->done) continue;
        const Component* owner = task->owner.Get();
        if (!owner || !owner->Owner().ActiveInHierarchy()) {
            task->Stop(); // its object went away without stopping it
            continue;
        }
        if (IsReady(*task, endOfFrame)) Resume(task);
    }
    std::erase_if(tasks_, [](const std::shared_ptr<TaskState>& t) { return t->done; });
}

void Engine::ScheduleDestroy(SceneObject& object) { destroyQueue_.emplace_back(object); }

void Engine::ScheduleDestroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = component.destroying_ = true;
    destroyComponents_.emplace_back(component);
}

void Engine::FlushDestroyed() {
    // OnDestroy may destroy more; loop until the queues stay empty.
    while (!destroyQueue_.empty() || !destroyComponents_.empty()) {
        const auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const Ref<Component>& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            c->Deactivate();
            c->RunOnDestroy();
            std::erase_if(c->Owner().components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        const auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<SceneObject>& ref : objects) {
            SceneObject* object = ref.Get();
            if (!object) continue;
            object->RunDestroyCallbacks();
            object->Detach(); // frees the subtree
        }
    }
}

void Engine::Reset() {
    FlushDestroyed();
    SceneManager::Get().Reset();
    for (const auto& task : tasks_) task->Stop();
    tasks_.clear();
    destroyQueue_.clear();
    destroyComponents_.clear();
    TweenManager::Get().Reset();
    pointers_.Reset();
    focusQueue_.clear();
    focused_ = true;
    quit_ = false;
    Input::Reset();
    Time::Reset();
}

} // namespace tg
