#pragma once

#include <string>

namespace tg {

// One learner rank: its number, its localization key and the learnt words it needs.
struct LevelCondition {
    int level = 0;
    std::string name;
    int limit = 0;
};

} // namespace tg
