#pragma once

#include <cstdint>
#include <string>

namespace tg {

// A tutorial's completion mark.
struct TutorialDataType {
    std::string name;
    bool isCompleted = false;
    std::int64_t timestamp = 0; // local ticks

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("isCompleted", isCompleted);
        v("timestamp", timestamp);
    }
};

} // namespace tg
