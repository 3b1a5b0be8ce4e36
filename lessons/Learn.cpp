/*
 * Adds to the shared lesson flow what the Learn screen needs: speech after each answer, events for
 * the tours, and the number of answers and seconds for a known word. Each Answer override runs the
 * Lesson step first, then plays the word, and for right and wrong answers raises an event. The
 * tours hook onto those events and onto the question's OnShowQuestion, so PrepareTutorial has to
 * run before the card that should trigger them.
 */
#include "lessons/Learn.h"

#include "lessons/AnswerList.h"
#include "lessons/LessonTourArt.h"
#include "lessons/LessonArt.h"
#include "lessons/Question.h"
#include "platform/engine/SceneObject.h"
#include "shell/menus/SideMenu.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/tutorial/TutorialPointer.h"
#include "shell/tutorial/TutorialStep.h"

#include <memory>

namespace tg {

void Learn::Build(Scene& scene) { LessonArt::BuildScreen<Learn>(scene); }

Learn::Learn() : lessonTutorial(LessonTourArt::Lesson()), disableImageTutorial(LessonTourArt::DisableImage()) {}

void Learn::PrepareTutorial() {
    Ref<Learn> self(this);
    if (lessonType == Profile::LessonType::Lesson) {
        if (lessonTutorial.Prepare(*this, [self](TutorialStep& step) { if (self) self->AimLessonStep(step); }) &&
            questionControler)
            lessonTutorial.HookOn(questionControler->OnShowQuestion, Ref<Object>(questionControler.Get()));
        if (disableImageTutorial.Prepare(*this, [](TutorialStep& step) {
                if (SideMenu::instance && step.Owner().Name() == "Step1")
                    step.Aim({"Hole Disable Image", "Arrow Disable Image"},
                             SideMenu::instance->illustrationVisibleWrapper);
            })) {
            // Checked when an answer event fires, not when the tour is prepared: a count of 4
            // still holds the tour back, 5 lets it start.
            const auto often = [self] {
                return self && Profile::instance().GetLessonProgress(Profile::SkillType::Learn, self->id).count > 4;
            };
            disableImageTutorial.HookOn(OnCorrectAnswer, Ref<Object>(this), often);
            disableImageTutorial.HookOn(OnWrongAnswer, Ref<Object>(this), often);
        }
    }
    tours.Prepare(*this, OnCorrectAnswer, OnWrongAnswer, AnswerTours::MuteCount::AllAnswers);
}

void Learn::AimLessonStep(TutorialStep& step) {
    const std::string& name = step.Owner().Name();
    if (name == "Step1" && questionControler)
        step.Aim({"Membrane Hole Card", "Arrow Card"}, &questionControler->Owner());
    if (name == "Step2" && answerListControler)
        step.Aim({"Membrane Hole Answers", "Arrow Answers"}, &answerListControler->Owner());
    if (name != "Step3" || !lessonMenuHelpButton) return;
    step.Aim({"Membrane Hole Hint", "Finger Hint"}, &lessonMenuHelpButton->Owner());
    TutorialPointer* hole = step.FindPointer("Membrane Hole Hint");
    if (!hole) return;
    Ref<Learn> self(this);
    Ref<TutorialStep> shown(&step);
    // PrepareTutorial can run again through ReplayTutorial, so earlier click handlers are dropped
    // first; otherwise one tap would ask for help several times.
    hole->OnClick.RemoveAll();
    hole->OnClick.Add([self, shown] {
        if (!self || !shown || !self->questionControler) return;
        // The next card ends the tour; the paused menu would ignore a tap, so
        // the help runs here.
        Event<>& next = self->questionControler->OnShowQuestion;
        // The handler must remove itself, but its handle is known only after Add returns, so both
        // share it through a pointer.
        auto handle = std::make_shared<Event<>::Handle>(0);
        Ref<Question> question = self->questionControler;
        *handle = next.Add([question, shown, handle] {
            if (question) question->OnShowQuestion.Remove(*handle);
            if (!shown) return;
            if (shown->nextStep) shown->NextStep();
            else shown->FinishTutorial();
        });
        // The listener above is in place before the help runs, so the card that follows cannot be
        // missed.
        shown->Hide();
        self->Help();
    });
}

// The lesson tour waits for OnShowQuestion, so after the reset the event is raised by hand for the
// card already on screen.
void Learn::ReplayTutorial() {
    (IsExam() ? tours.exam : lessonTutorial).Reset();
    PrepareTutorial();
    if (questionControler) questionControler->OnShowQuestion.Invoke();
}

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
    // The base call may have ended the run with no word left, and ShowAnswerCard reads the front
    // of the word list without a check.
    if (cardState() != CardState::Finished) ShowAnswerCard();
}

// Better known words get more answers and less time: a progress of 0.1 gives 2 answers and 20
// seconds, 0.5 gives 3 and 15, 0.8 gives 4 and 10. Exams use the hardest plan.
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

// Called before the card opens, so the delay already matches this word's audio clip when the
// answers accept input.
void Learn::OnCardAssetsReady() {
    if (answerListControler && questionControler)
        answerListControler->minDelay = questionControler->GetAudioClipLength();
}

} // namespace tg
