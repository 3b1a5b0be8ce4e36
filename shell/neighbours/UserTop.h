#pragma once

#include <cstdint>
#include <string>

namespace tg {

// One row of a lesson's or an exam's leaderboard as the web service ranks it.
struct UserTop {
    int pos = 0;
    std::string user; // account name
    std::string nick; // display name
    std::int64_t exp = 0;

    template <class V>
    void Fields(V& v) {
        v("pos", pos);
        v("user", user);
        v("nick", nick);
        v("exp", exp);
    }
};

} // namespace tg
