#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tg {

class ProgressLogger;

// The question order of one kana exercise, by position in its letter list (a
// lesson's letter stands three times, as three positions). A position is asked
// until it is answered right; one answered otherwise waits for repetition and
// comes back once three wait, or when nothing else does, never straight after
// itself unless it is the only one left. Only a position's first graded answer
// (right or wrong) counts toward the stars.
class AlphabetExercise {
public:
    enum class ChallengeResult { Unknown = 0, Correct = 1, Wrong = 2, Timeout = 3, Help = 4, Preview = 5 };
    static constexpr std::size_t MAX_REPEAT_LIST_SIZE = 3;

    explicit AlphabetExercise(std::size_t positions);

    // The next position to ask, or nothing when the exercise is over.
    std::optional<int> Next();
    // Grades the position on screen and records it in the letter's progress.
    void Complete(ChallengeResult result, const std::string& letterId, ProgressLogger& progress);

    int activeChallengeLetterIndex() const { return active_; }
    int correctAnswerCount() const { return correct_; }
    int wrongAnswerCount() const { return wrong_; }
    // 0 to 3; an exercise without positions earns none.
    int Stars() const;

    // Reorders the list so that equal ids stand as far apart as the best of
    // 100 shuffles manages.
    static void SmartShuffle(std::vector<std::string>& list);
    static int LevelToTimeout(int level);
    static int LevelToAnswerCount(int level);

private:
    std::size_t positions_;
    std::vector<int> challenge_, repeat_, correctDone_, answered_;
    int active_ = -1;
    int correct_ = 0, wrong_ = 0;
};

} // namespace tg
