#pragma once

namespace tg {

// Word counts by mastery.
struct WordStats {
    int strugling = 0;
    int learning = 0;
    int mastered = 0;
};

} // namespace tg
