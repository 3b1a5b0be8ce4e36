#pragma once

#include "data/ProfileEnums.h"

#include <cstdint>

namespace tg {

// A skill's gate of the ready-for-exam prompt.
struct ReadyForExamType {
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::None;
    std::int64_t gateTime = 0; // local ticks

    template <class V>
    void Fields(V& v) {
        v("skill", skill);
        v("gateTime", gateTime);
    }
};

} // namespace tg
