/*
 * Picks wrong answers from two shuffled pools, the letter's own lesson and the lessons before it.
 * The pool sizes set how many each may give, then TakeWhileBudget draws from them in turn and
 * skips names already taken.
 */
#include "trainers/alphabet/LetterDistractors.h"

#include "data/CollectionExtensionMethods.h"

#include <algorithm>

namespace tg {
namespace {

using Letter = Alphabet::Letter;

void TakeWhileBudget(const std::vector<Letter>& candidates, int budget, std::vector<Letter>& result) {
    for (const Letter& candidate : candidates) {
        if (budget <= 0) return;
        const bool nameTaken = std::any_of(result.begin(), result.end(),
                                           [&](const Letter& taken) { return taken.name == candidate.name; });
        // A skipped name costs no budget, but a pool that runs out of new names leaves the result
        // shorter than asked.
        if (nameTaken) continue;
        result.push_back(candidate);
        --budget;
    }
}

} // namespace

std::vector<Letter> LetterDistractors::GetRandomLetterList(const Alphabet& alphabet, std::string_view letterId,
                                                           int count) {
    // The lesson id is the part before the first underscore: "1_2" belongs to lesson "1". An
    // unknown lesson gives an empty list.
    const Alphabet::Lesson* lesson = alphabet.GetLessonById(letterId.substr(0, letterId.find('_')));
    if (!lesson) return {};
    const auto self = std::find_if(lesson->letterList.begin(), lesson->letterList.end(),
                                   [&](const Letter& l) { return l.id == letterId; });

    std::vector<Letter> sameLesson;
    for (const Letter& letter : lesson->letterList)
        if (letter.id != letterId) sameLesson.push_back(letter);
    CollectionExtensionMethods::Shuffle(sameLesson);
    std::vector<Letter> earlier;
    for (const Alphabet::Lesson& other : alphabet.lessonList())
        if (other.index < lesson->index) earlier.insert(earlier.end(), other.letterList.begin(), other.letterList.end());
    CollectionExtensionMethods::Shuffle(earlier);

    const int sameCount = static_cast<int>(sameLesson.size());
    // For a count of 5 with 4 letters in the lesson and 1 earlier, d is 3, the earlier budget
    // min(2, 1) = 1 and the lesson's budget min(4, 4) = 4, so the lesson fills the gap.
    const int d = std::min({3, count, sameCount});
    const int earlierBudget = std::min(count - d, static_cast<int>(earlier.size()));
    const int sameBudget = std::min(count - earlierBudget, sameCount);

    // The letter itself stands in the result only for the name test.
    std::vector<Letter> result;
    if (self != lesson->letterList.end()) result.push_back(*self);
    TakeWhileBudget(sameLesson, sameBudget, result);
    TakeWhileBudget(earlier, earlierBudget, result);
    // The letter is still at the front because the draws only append; after the shuffle it could
    // be anywhere.
    if (self != lesson->letterList.end()) result.erase(result.begin());
    CollectionExtensionMethods::Shuffle(result);
    return result;
}

} // namespace tg
