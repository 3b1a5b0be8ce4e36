#include "platform/services/MainThreadQueue.h"

#include "platform/core/Failure.h"

namespace tg {

MainThreadQueue& MainThreadQueue::Get() {
    // Never destroyed: services torn down at exit may still post.
    static MainThreadQueue* queue = new MainThreadQueue;
    return *queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    if (draining_) return; // a drain from inside an item would run its own batch twice
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) return;
        running_.swap(waiting_);
    }
    draining_ = true;
    for (auto& work : running_) {
        try {
            work();
        } catch (...) {
            Failure::Report("MainThreadQueue:Drain()", std::current_exception());
        }
    }
    running_.clear();
    draining_ = false;
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    waiting_.clear();
}

} // namespace tg
