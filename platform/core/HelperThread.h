#pragma once

#include <utility>

namespace tg {

// Threads started to help the main thread through a piece of work. The kernel
// sometimes places a new thread on its creator's processor, where the two take
// turns until a balancing tick moves one of them: at start-up the main thread
// waited there, runnable, for 2-6 ms at a time.
class HelperThread {
public:
    // What a helper runs: f, once the helper is off the processor of the thread
    // that made this body (the thread that starts the helper).
    template <class F>
    static auto Body(F f) {
        return [f = std::move(f), creators = CurrentProcessor()]() mutable {
            LeaveProcessor(creators);
            return f();
        };
    }

    static int CurrentProcessor();
    // Moves the calling thread off that processor when it runs there and may
    // run elsewhere; afterwards it may run anywhere it could before.
    static void LeaveProcessor(int processor);
};

} // namespace tg
