#pragma once

#include "data/ProfileEnums.h"
#include "shell/neighbours/UserTop.h"

#include <cstdint>
#include <vector>

namespace tg {

// A leaderboard the hub keeps for a while after the service sent it.
struct CachedUserTopList {
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::None;
    int id = 0;              // lesson id; an exam is minus its level
    std::int64_t expire = 0; // local ticks
    std::vector<UserTop> list;
};

} // namespace tg
