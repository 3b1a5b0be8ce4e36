#pragma once

#include "data/ProfileEnums.h"

namespace tg {

// The highest unlocked level of a skill.
struct UserLevel {
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::None;
    int level = 1;

    template <class V>
    void Fields(V& v) {
        v("skill", skill);
        v("level", level);
    }
};

} // namespace tg
