#pragma once

#include "shell/neighbours/UserTop.h"

#include <string>
#include <vector>

namespace tg {

// The reply to a leaderboard request: its rows. Status "ok" on success.
struct UserTopListResult {
    static constexpr const char* TypeName = "UserTopListResult";

    std::string status;
    std::string message;
    std::vector<UserTop> list;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("message", message);
        v("list", list);
    }
};

} // namespace tg
