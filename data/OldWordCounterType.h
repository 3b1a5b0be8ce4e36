#pragma once

#include "data/ProfileEnums.h"

#include <cstdint>

namespace tg {

// A skill's count of reviews done since its last daily reset.
struct OldWordCounterType {
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::None;
    std::int64_t resetTime = 0; // local ticks of the next reset
    int counter = 0;

    template <class V>
    void Fields(V& v) {
        v("skill", skill);
        v("resetTime", resetTime);
        v("counter", counter);
    }
};

} // namespace tg
