#pragma once

#include "data/ProfileEnums.h"

namespace tg {

// The level the level map shows for a skill.
struct ActiveLevelType {
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::None;
    int level = 0;

    template <class V>
    void Fields(V& v) {
        v("skill", skill);
        v("level", level);
    }
};

} // namespace tg
