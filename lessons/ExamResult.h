#pragma once

#include "data/Profile.h"

#include <functional>

namespace tg {

// What the two exam result popups share: the stored attempt, the way home and
// the top bar's back button wired to it.
struct ExamResult {
    // The attempt becomes the exam's record (its id is the level, negated):
    // its grade, one more attempt, now.
    static void Store(Profile::SkillType skill, int level, int progress);
    // The learner's next level in the skill is open, whatever it was before.
    static void UnlockNextLevel(Profile::SkillType skill, int level);
    static void Home(Profile::SkillType skill);
    // The top bar's back button leads home.
    static void BackLeadsHome(std::function<void()> home);
    static int GradeDots(int progress);
};

} // namespace tg
