#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tg {

class AlphabetAnswerButton;

// The kana trainer's tiles: one to six answers, shuffled onto fixed slots
// (four use slots 0, 1, 3 and 4), each a pair of the kana and its native name.
// It reports taps as its own OnCorrect and OnWrong, and can tap the right tile
// itself for help; a letter's right tile answers once.
class AlphabetAnswerList : public Component {
public:
    struct Answer {
        std::string course; // the kana
        std::string native; // its name in the learner's language
    };

    Event<> OnCorrect;
    Event<> OnWrong;
    std::vector<Ref<AlphabetAnswerButton>> answerButtonList; // in slot order
    int correctButtonIndex = 0;

    void Show(std::vector<Answer> wrongAnswers, const Answer& rightAnswer);
    void ShowCorrectAnswer();
    bool interractable() const { return interractable_; }
    void interractable(bool value);

    void Start() override;
    void OnDestroy() override;

private:
    bool interractable_ = true;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> handles_;
};

} // namespace tg
