/*
 * Adds sound and tutorials to the common Lesson flow. The overrides let Lesson do its part first,
 * then show the answer card or raise the event that the answer tours listen to. The word is played
 * once the card's assets are ready, and the repeat tour lets the learner play it again.
 */
#include "lessons/Listen.h"

#include "data/Dictionary.h"
#include "lessons/LessonArt.h"
#include "lessons/LessonTourArt.h"
#include "lessons/Question.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "shell/menus/SideMenu.h"
#include "shell/tutorial/TutorialPointer.h"
#include "shell/tutorial/TutorialStep.h"

namespace tg {

void Listen::Build(Scene& scene) { LessonArt::BuildScreen<Listen>(scene); }

Listen::Listen() : repeatAudioTutorial(LessonTourArt::RepeatAudio()) {}

void Listen::Start() {
    Lesson::Start();
    if (IsExam() && SideMenu::instance) SideMenu::instance->HideTutorial();
}

void Listen::PrepareTutorial() {
    Ref<Listen> self(this);
    // The callbacks below can outlive the screen, so they hold a Ref and test it before use.
    if (lessonType == Profile::LessonType::Lesson && questionControler &&
        repeatAudioTutorial.Prepare(*this, [self](TutorialStep& step) {
            if (!self || !self->questionControler || step.Owner().Name() != "Step1") return;
            step.Aim({"Membrane Hole Card", "Arrow Card"}, &self->questionControler->Owner());
            if (TutorialPointer* card = step.FindPointer("Membrane Hole Card")) {
                // Handlers left from an earlier preparation are dropped, so one tap plays the word
                // once.
                card->OnClick.RemoveAll();
                card->OnClick.Add([self] {
                    if (self && self->questionControler) self->questionControler->PlayAudio(false);
                });
            }
        }))
        repeatAudioTutorial.HookOn(questionControler->OnShowQuestion, Ref<Object>(questionControler.Get()));
    tours.Prepare(*this, OnCorrectAnswer, OnWrongAnswer, AnswerTours::MuteCount::CorrectOnly);
}

void Listen::ReplayTutorial() {
    repeatAudioTutorial.Reset();
    PrepareTutorial();
    // The current question has already been announced, so the event is raised by hand; otherwise
    // the tour would wait for the next card.
    if (questionControler) questionControler->OnShowQuestion.Invoke();
}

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
    // Lesson may have just ended the run, and then there is no card to answer.
    if (cardState() == CardState::Finished) return;
    ShowAnswerCard();
    if (isDebugBuild)
        Log::Debug("Answer: " + Dictionary::instance().GetWordById(Dictionary::SourceType::Native, activeWordId).name);
}

// Upper bounds are inclusive: a progress of 0.4 gives {3, 20}, while 0.41 gives {4, 15}. An exam
// ignores progress and uses the plan of the best known words.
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
