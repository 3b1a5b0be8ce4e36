#pragma once

#include "data/ProfileEnums.h"

#include <string>
#include <vector>

namespace tg {

// The words a learner deleted from the lessons of a skill.
struct IgnoreWordType {
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::None;
    std::vector<std::string> wordIdList;

    template <class V>
    void Fields(V& v) {
        v("skill", skill);
        v("wordIdList", wordIdList);
    }
};

} // namespace tg
