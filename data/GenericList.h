#pragma once

#include <vector>

namespace tg {

// A record that wraps one list. The profile keeps its per-skill and other
// wrapped lists in it; the save file stores the bare lists, and the leaderboard
// request sends the wrapped form {"list": [...]}.
template <class T>
struct GenericList {
    std::vector<T> list;

    template <class V>
    void Fields(V& v) {
        v("list", list);
    }
};

} // namespace tg
