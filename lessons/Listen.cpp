#include "lessons/Listen.h"

#include "data/Dictionary.h"
#include "lessons/LessonArt.h"
#include "lessons/Question.h"
#include "platform/core/Log.h"

namespace tg {

void Listen::Build(Scene& scene) { LessonArt::BuildScreen<Listen>(scene); }

void Listen::AnswerCorrect(bool delayed) {
    Lesson::AnswerCorrect(delayed);
    OnCorrectAnswer.Invoke();
}

void Listen::AnswerWrong(bool delayed) {
    Lesson::AnswerWrong(delayed);
    OnWrongAnswer.Invoke();
}

void Listen::ShowNextCard() {
    Lesson::ShowNextCard();
    if (cardState() == CardState::Finished) return;
    ShowAnswerCard();
    if (isDebugBuild)
        Log::Debug("Answer: " + Dictionary::instance().GetWordById(Dictionary::SourceType::Native, activeWordId).name);
}

Lesson::CardPlan Listen::KnownWordPlan(float progress) const {
    if (IsExam()) return {6, 10};
    if (progress <= 0.2f) return {2, 20};
    if (progress <= 0.4f) return {3, 20};
    if (progress <= 0.6f) return {4, 15};
    if (progress <= 0.8f) return {5, 15};
    return {6, 10};
}

void Listen::OnCardAssetsReady() {
    if (questionControler) questionControler->PlayAudio(false);
}

} // namespace tg
