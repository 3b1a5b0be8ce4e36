#pragma once

#include "data/LessonProgress.h"
#include "data/ProfileEnums.h"

#include <vector>

namespace tg {

// A skill's lesson and exam results.
struct LessonListProgress {
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::None;
    std::vector<LessonProgress> lessonList;

    template <class V>
    void Fields(V& v) {
        v("skill", skill);
        v("lessonList", lessonList);
    }
};

} // namespace tg
