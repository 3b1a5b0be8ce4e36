#pragma once

namespace tg {

// The failure points of one exam level.
struct ExamFailStats {
    int level = 0;
    float count = 0;

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("count", count);
    }
};

} // namespace tg
