#pragma once

#include <cstdint>

namespace tg {

// The result of a lesson (id = lesson id) or of an exam (id = minus the level).
struct LessonProgress {
    int id = 0;
    int progress = 0; // percent of the last attempt, 0 to 100
    int count = 0;    // attempts
    std::int64_t uTimestamp = 0; // Unix seconds of the last attempt

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("progress", progress);
        v("count", count);
        v("uTimestamp", uTimestamp);
    }
};

} // namespace tg
