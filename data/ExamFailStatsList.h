#pragma once

#include "data/ExamFailStats.h"
#include "data/ProfileEnums.h"

#include <vector>

namespace tg {

// A skill's exam failures.
struct ExamFailStatsList {
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::None;
    std::vector<ExamFailStats> examList;

    template <class V>
    void Fields(V& v) {
        v("skill", skill);
        v("examList", examList);
    }
};

} // namespace tg
