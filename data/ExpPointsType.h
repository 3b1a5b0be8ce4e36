#pragma once

#include "data/ProfileEnums.h"

#include <cstdint>
#include <string>

namespace tg {

// Experience points earned on one day in one lesson, not yet sent to the leaderboard.
struct ExpPointsType {
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::None;
    int id = 0;       // lesson id; an exam is minus the level
    std::string date; // "yyyy-MM-dd"
    std::int64_t expPoints = 0;

    template <class V>
    void Fields(V& v) {
        v("skill", skill);
        v("id", id);
        v("date", date);
        v("expPoints", expPoints);
    }
};

} // namespace tg
