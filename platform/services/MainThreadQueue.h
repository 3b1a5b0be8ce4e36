#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace tg {

// Work handed to the main thread. Services post their completions from any
// thread; the frame loop drains the queue once per frame on the main thread.
class MainThreadQueue {
public:
    static MainThreadQueue& Get();

    void Post(std::function<void()> work);
    // Runs, in order, what was posted before the call; work posted meanwhile
    // waits for the next drain. A throwing item is reported and the rest run.
    void Drain();
    // Drops what is waiting (tests).
    void Clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
    std::vector<std::function<void()>> running_; // kept to reuse its storage
    bool draining_ = false;
};

} // namespace tg
