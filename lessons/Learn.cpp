#include "lessons/Learn.h"

#include "lessons/AnswerList.h"
#include "lessons/LessonArt.h"
#include "lessons/Question.h"

namespace tg {

void Learn::Build(Scene& scene) { LessonArt::BuildScreen<Learn>(scene); }

void Learn::Voice() {
    if (questionControler) questionControler->PlayAudio(false);
}

void Learn::AnswerCorrect(bool delayed) {
    Lesson::AnswerCorrect(delayed);
    Voice();
    OnCorrectAnswer.Invoke();
}

void Learn::AnswerWrong(bool delayed) {
    Lesson::AnswerWrong(delayed);
    Voice();
    OnWrongAnswer.Invoke();
}

void Learn::AnswerTimeout(bool delayed) {
    Lesson::AnswerTimeout(delayed);
    Voice();
}

void Learn::AnswerHelp(bool delayed) {
    Lesson::AnswerHelp(delayed);
    Voice();
}

void Learn::ShowNextCard() {
    Lesson::ShowNextCard();
    if (cardState() != CardState::Finished) ShowAnswerCard();
}

Lesson::CardPlan Learn::KnownWordPlan(float progress) const {
    if (IsExam()) return {4, 10};
    if (progress <= 0.2f) return {2, 20};
    // In double: a progress of exactly 3/5 lies just above 0.6 in single precision.
    if (static_cast<double>(progress) <= 0.6) return {3, 15};
    return {4, 10};
}

bool Learn::AnswerWithArticle() const {
    return Profile::instance().wordArticle == Profile::ArticleType::WithArticle;
}

void Learn::OnCardAssetsReady() {
    if (answerListControler && questionControler)
        answerListControler->minDelay = questionControler->GetAudioClipLength();
}

} // namespace tg
