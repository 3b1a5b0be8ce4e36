/*
 * Deals one question's answers onto shuffled tiles and passes the tiles' taps on as two events of
 * the list itself. Start subscribes to the tiles and OnDestroy lets go of them. Show notes in
 * correctButtonIndex where the right answer landed, and ShowCorrectAnswer relies on that index to
 * tap the tile.
 */
#include "trainers/alphabet/AlphabetAnswerList.h"

#include "data/CollectionExtensionMethods.h"
#include "platform/engine/SceneObject.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/alphabet/AlphabetAnswerButton.h"

#include <algorithm>

namespace tg {
namespace {

constexpr float kStagger = 0.2f;

// The slots that hold 1 to 6 answers.
std::vector<int> Slots(std::size_t answers) {
    // With three slots to a row, leaving out 2 and 5 gives two tiles above and two below.
    if (answers == 4) return {0, 1, 3, 4};
    std::vector<int> slots;
    for (int i = 0; i < static_cast<int>(std::min<std::size_t>(answers, 6)); ++i) slots.push_back(i);
    return slots;
}

} // namespace

void AlphabetAnswerList::Start() {
    Ref<AlphabetAnswerList> self(this);
    for (const auto& tile : answerButtonList) {
        if (!tile) continue;
        handles_.emplace_back(tile->OnCorrect.Add([self](AlphabetAnswerButton&) {
                                  if (self) self->OnCorrect.Invoke();
                              }),
                              tile->OnWrong.Add([self](AlphabetAnswerButton&) {
                                  if (self) self->OnWrong.Invoke();
                              }));
    }
}

void AlphabetAnswerList::OnDestroy() {
    for (std::size_t i = 0; i < handles_.size() && i < answerButtonList.size(); ++i) {
        if (!answerButtonList[i]) continue;
        answerButtonList[i]->OnCorrect.Remove(handles_[i].first);
        answerButtonList[i]->OnWrong.Remove(handles_[i].second);
    }
}

void AlphabetAnswerList::Show(std::vector<Answer> answers, const Answer& rightAnswer) {
    answers.push_back(rightAnswer);
    CollectionExtensionMethods::Shuffle(answers);
    // Without this, going from six answers to four would leave the old tiles in slots 2 and 5 on
    // view.
    for (const auto& tile : answerButtonList)
        if (tile) tile->Owner().SetActive(false);
    const std::vector<int> slots = Slots(answers.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto slot = static_cast<std::size_t>(slots[i]);
        if (slot >= answerButtonList.size() || !answerButtonList[slot]) continue;
        // The shuffle loses the right answer's position, so it is found again by its kana.
        const bool right = answers[i].course == rightAnswer.course;
        if (right) correctButtonIndex = slots[i];
        // The delay follows the dealing order, not the slot: with four answers, slot 3 is dealt
        // third and waits 0.4.
        answerButtonList[slot]->Show(answers[i].course, answers[i].native, right, static_cast<float>(i) * kStagger, {});
    }
}

void AlphabetAnswerList::ShowCorrectAnswer() {
    if (correctButtonIndex >= static_cast<int>(answerButtonList.size())) return;
    AlphabetAnswerButton* tile = answerButtonList[static_cast<std::size_t>(correctButtonIndex)].Get();
    // A closed tile gets neither the tap nor the pulse.
    if (!tile || !tile->interractable()) return;
    tile->Click();
    if (tile->button) tile->button->TweenHalfPulse({});
}

void AlphabetAnswerList::interractable(bool value) {
    interractable_ = value;
    for (const auto& tile : answerButtonList)
        if (tile) tile->interractable(value);
}

} // namespace tg
