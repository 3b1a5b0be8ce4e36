#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tg {

// A word's record in one skill.
struct WordProgress {
    std::string id;
    bool isFavorite = false;
    bool isMistake = false;
    int reviewStep = 0;            // 0: not under review
    std::int64_t reviewTime = 0;   // Unix seconds at which the step was last set
    int counter = 0;               // streak: positive right, negative wrong answers
    int correct = 0;
    int wrong = 0;
    std::vector<int> history;      // the last answers, oldest first: 1 right, 0 wrong
    std::int64_t uTimestamp = 0;   // Unix seconds of the last counted answer

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("isFavorite", isFavorite);
        v("isMistake", isMistake);
        v("reviewStep", reviewStep);
        v("reviewTime", reviewTime);
        v("counter", counter);
        v("correct", correct);
        v("wrong", wrong);
        v("history", history);
        v("uTimestamp", uTimestamp);
    }
};

} // namespace tg
