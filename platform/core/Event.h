#pragma once

#include "platform/core/Failure.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tg {

// A multicast event. Invoke walks a snapshot of the listeners: one added during
// the walk waits for the next invoke, one removed during the walk is skipped.
// A throwing listener is reported and the walk goes on.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    Handle Add(Listener listener) {
        Handle handle = ++lastHandle_;
        entries_.push_back({handle, std::move(listener)});
        return handle;
    }

    void Remove(Handle handle) {
        std::erase_if(entries_, [handle](const Entry& e) { return e.handle == handle; });
    }

    void RemoveAll() { entries_.clear(); }

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (!Contains(entry.handle)) continue;
            try {
                entry.listener(args...);
            } catch (...) {
                Failure::Report("Event:Invoke()", std::current_exception());
            }
        }
    }

private:
    struct Entry {
        Handle handle;
        Listener listener;
    };

    // Handles only grow and entries are appended, so the list stays sorted.
    bool Contains(Handle handle) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), handle,
                                   [](const Entry& e, Handle h) { return e.handle < h; });
        return it != entries_.end() && it->handle == handle;
    }

    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
};

} // namespace tg
