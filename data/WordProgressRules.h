#pragma once

#include "data/WordProgress.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace tg {

// The rules over single word records that the progress readings and the word
// pickers share: the share of right answers, the review due rule, and
// the filter of records whose word left the course dictionary.
class WordProgressRules {
public:
    static std::int64_t HistorySum(const WordProgress& word);
    // Right answers over the kept history, in single precision; 0 when empty.
    static float Share(const WordProgress& word);
    // The share against numerator / denominator in integers, so that the
    // thresholds 0.4 and 0.8 hold exactly. An empty history compares as 0.
    static std::strong_ordering CompareShare(const WordProgress& word, int numerator, int denominator);

    // Ticks from a Unix time to a UTC tick time; saturates instead of
    // overflowing on absurd stamps from a stored file.
    static std::int64_t TicksSince(std::int64_t unixSeconds, std::int64_t utcTicks);
    // Step 0 is never due; otherwise the interval of step n is the n-th entry of
    // reviewStepList (the last one beyond its end, the first for a negative step),
    // in minutes from reviewTime. No intervals at all: due at once.
    static bool IsDue(const WordProgress& word, const std::vector<int>& reviewStepList, std::int64_t utcTicks);

    // The records whose word is still in the course dictionary, in order: the
    // lesson named by the id's part before the first "_" holds a word with the id.
    static std::vector<const WordProgress*> InCourse(const std::vector<WordProgress>& wordList);
};

} // namespace tg
