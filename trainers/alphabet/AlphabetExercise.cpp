/*
 * Keeps two queues of positions, challenge_ still to be asked and repeat_ waiting to come back,
 * and moves positions between them. Next reads the front of challenge_ without removing it;
 * Complete removes it and, unless the result is Correct, appends it to repeat_. The two calls must
 * alternate, since Complete works on the position that Next left in active_. The static helpers
 * keep no state: they order the letters and turn a level into a timeout or an answer count.
 */
#include "trainers/alphabet/AlphabetExercise.h"

#include "data/CollectionExtensionMethods.h"
#include "trainers/alphabet/ProgressLogger.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace tg {
namespace {

bool Contains(const std::vector<int>& list, int position) {
    return std::find(list.begin(), list.end(), position) != list.end();
}

// The position just shown goes to the end when it came up first.
void NotFirst(std::vector<int>& list, int shown) {
    if (list.size() > 1 && list.front() == shown) std::rotate(list.begin(), list.begin() + 1, list.end());
}

// Adds 2 for each equal id next to a position and 1 for each two places away, so a pair counts
// from both ends: a,a,b scores 4 and a,b,a scores 2. Lower means better spread.
int Crowding(const std::vector<std::string>& list) {
    int score = 0;
    const int n = static_cast<int>(list.size());
    for (int p = 0; p < n; ++p)
        for (const auto& [distance, cost] : {std::pair{1, 2}, {2, 1}})
            for (const int q : {p - distance, p + distance})
                if (q >= 0 && q < n && list[q] == list[p]) score += cost;
    return score;
}

} // namespace

AlphabetExercise::AlphabetExercise(std::size_t positions) : positions_(positions) {
    for (std::size_t i = 0; i < positions; ++i) challenge_.push_back(static_cast<int>(i));
}

std::optional<int> AlphabetExercise::Next() {
    // Only one of the waiting positions returns here. If 2 was just shown and the shuffle gives
    // 2,0,1, the rotation makes it 0,1,2: 0 is asked next while 1 and 2 keep waiting.
    if (repeat_.size() >= MAX_REPEAT_LIST_SIZE) {
        CollectionExtensionMethods::Shuffle(repeat_);
        NotFirst(repeat_, active_);
        challenge_.insert(challenge_.begin(), repeat_.front());
        repeat_.erase(repeat_.begin());
    }
    if (challenge_.empty() && !repeat_.empty()) {
        challenge_ = std::move(repeat_);
        repeat_.clear();
        CollectionExtensionMethods::Shuffle(challenge_);
        NotFirst(challenge_, active_);
    }
    if (challenge_.empty()) return std::nullopt;
    active_ = challenge_.front();
    return active_;
}

void AlphabetExercise::Complete(ChallengeResult result, const std::string& letterId, ProgressLogger& progress) {
    std::erase(challenge_, active_);
    const bool first = !Contains(answered_, active_);
    switch (result) {
    case ChallengeResult::Correct:
        correctDone_.push_back(active_);
        progress.LogCorrectAnswer(letterId);
        if (first) {
            answered_.push_back(active_);
            ++correct_;
        }
        break;
    case ChallengeResult::Wrong:
        repeat_.push_back(active_);
        progress.LogWrongAnswer(letterId);
        if (first) {
            answered_.push_back(active_);
            ++wrong_;
        }
        break;
    case ChallengeResult::Preview:
        repeat_.push_back(active_);
        progress.LogCorrectAnswer(letterId); // the letter leaves level 0
        break;
    // Timeout, Help and Unknown leave the progress log and answered_ alone, so a later graded
    // answer to this position can still count.
    default: repeat_.push_back(active_); break;
    }
}

int AlphabetExercise::Stars() const {
    if (positions_ == 0) return 0;
    const float share = std::clamp(static_cast<float>(correct_) / static_cast<float>(positions_), 0.0f, 1.0f);
    // Rounds down: 8 of 9 gives 2.67 and so 2 stars.
    return static_cast<int>(std::floor(3 * share));
}

void AlphabetExercise::SmartShuffle(std::vector<std::string>& list) {
    std::vector<std::string> best = list;
    int bestScore = INT_MAX;
    std::vector<std::string> order = list;
    for (int i = 0; i < 100; ++i) {
        CollectionExtensionMethods::Shuffle(order);
        if (const int score = Crowding(order); score < bestScore) {
            best = order;
            bestScore = score;
        }
    }
    list = std::move(best);
}

int AlphabetExercise::LevelToTimeout(int level) {
    constexpr std::array<int, 8> timeouts{20, 20, 20, 15, 15, 10, 10, 5};
    // The clamp keeps the index inside the table: level 9 reads entry 7, which is 5.
    return timeouts[static_cast<std::size_t>(std::clamp(level, 0, 7))];
}

int AlphabetExercise::LevelToAnswerCount(int level) { return std::clamp(level, 0, 5) + 1; }

} // namespace tg
