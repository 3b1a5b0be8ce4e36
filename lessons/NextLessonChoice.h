#pragma once

#include "data/Profile.h"

namespace tg {

// The lesson offered after a finished one: the least learnt and longest
// unrepeated lesson of the learner's levels, ties broken at random.
class NextLessonChoice {
public:
    struct Candidate {
        int id = 0;
        int percent = 0;        // learnt share of its words
        std::int64_t repeatTime = 0; // Unix seconds of its last completion, 0 when never
    };
    // 0 when no lesson other than the finished one is in range.
    static int SelectNextLessonId(Profile::SkillType skill, int level, int finishedId);
    // The candidate of least weight; 0 for an empty list.
    static int Choose(const std::vector<Candidate>& candidates);
};

} // namespace tg
