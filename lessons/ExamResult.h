#pragma once

#include "data/Profile.h"

namespace tg {

// What the two exam result popups share: the stored attempt and the way home.
struct ExamResult {
    // The attempt becomes the exam's record (its id is the level, negated):
    // its grade, one more attempt, now.
    static void Store(Profile::SkillType skill, int level, int progress);
    // The learner's next level in the skill is open, whatever it was before.
    static void UnlockNextLevel(Profile::SkillType skill, int level);
    static void Home(Profile::SkillType skill);
};

} // namespace tg
