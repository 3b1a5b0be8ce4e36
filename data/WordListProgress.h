#pragma once

#include "data/ProfileEnums.h"
#include "data/WordProgress.h"

#include <vector>

namespace tg {

// A skill's word records.
struct WordListProgress {
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::None;
    std::vector<WordProgress> wordList;

    template <class V>
    void Fields(V& v) {
        v("skill", skill);
        v("wordList", wordList);
    }
};

} // namespace tg
