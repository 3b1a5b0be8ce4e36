/*
 * Sets up the guided tours of a lesson or exam and ties each to the moment it should start.
 * Prepare readies a tour with a callback that aims its steps by object name, and only if that
 * succeeds hooks it to an event. An exam gets its own tour, while the other three are for the
 * plain lesson type. The conditions read the lesson's running totals when the event fires.
 */
#include "lessons/AnswerTours.h"

#include "lessons/Lesson.h"
#include "lessons/LessonTourArt.h"
#include "lessons/Progress.h"
#include "lessons/Question.h"
#include "platform/engine/SceneObject.h"
#include "shell/menus/SideMenu.h"
#include "shell/menus/UserMenu.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

AnswerTours::AnswerTours()
    : howToFinish(LessonTourArt::HowToFinish()), cancelLesson(LessonTourArt::CancelLesson()),
      exam(LessonTourArt::Exam()), howToMuteMusic(LessonTourArt::MuteMusic()) {}

void AnswerTours::Prepare(Lesson& lesson, Event<>& onCorrect, Event<>& onWrong, MuteCount mute) {
    Ref<Lesson> self(&lesson);
    Ref<Object> owner(&lesson);
    if (lesson.IsExam()) {
        const bool prepared = exam.Prepare(lesson, [self](TutorialStep& step) {
            if (!self) return;
            const std::string& name = step.Owner().Name();
            // A missing menu button becomes an empty Ref, so the step is still aimed, without a
            // target.
            const auto button = [](const Ref<ButtonAnimated>& b) { return b ? Ref<SceneObject>(&b->Owner()) : Ref<SceneObject>(); };
            if (name == "Step1") step.Aim({"Membrane Hole Time", "Arrow Time"}, button(self->examMenuClockButton));
            if (name == "Step2") step.Aim({"Membrane Hole Help", "Arrow Help"}, button(self->examMenuHelpButton));
            if (name == "Step3") step.Aim({"Membrane Hole Pass", "Arrow Pass"}, button(self->examMenuPassButton));
        });
        if (prepared && lesson.questionControler)
            exam.HookOn(lesson.questionControler->OnShowQuestion, Ref<Object>(lesson.questionControler.Get()));
    }
    if (lesson.lessonType != Profile::LessonType::Lesson) return;

    if (howToFinish.Prepare(lesson, [self](TutorialStep& step) {
            if (self && self->progressControler && step.Owner().Name() == "Step1")
                step.Aim({"Membrane Hole Progress", "Arrow Progress"}, &self->progressControler->Owner());
        })) {
        const auto ready = [self] {
            if (!self) return false;
            const int right = self->totalCorrectAnswer, wrong = self->totalWrongAnswer;
            // Starts after three right answers, after one of each, or after three wrong with none
            // right. Two right and none wrong is not yet enough; one more answer of either kind
            // is.
            return right >= 3 || (right >= 1 && wrong >= 1) || (right == 0 && wrong >= 3);
        };
        howToFinish.HookOn(onCorrect, owner, ready);
        howToFinish.HookOn(onWrong, owner, ready);
    }

    if (cancelLesson.Prepare(lesson, {}) && UserMenu::instance) {
        const auto back = [self] {
            UserMenu* bar = UserMenu::instance.Get();
            if (!bar) return;
            bar->OnBackButtonClick.RemoveAll();
            bar->OnBackButtonClick.Add([self] { if (self) self->LoadPreviousScene(); });
        };
        // Replaces the handlers already on the bar, so the first press of Back shows the tour
        // instead of leaving. After that press the button leads to the previous scene.
        UserMenu::instance->OnBackButtonClick.RemoveAll();
        UserMenu::instance->OnBackButtonClick.Add([this, self, back] {
            if (!self) return;
            back();
            cancelLesson.Fire();
        });
        cancelLesson.AddHook(back);
    }

    if (howToMuteMusic.Prepare(lesson, [](TutorialStep& step) {
            if (SideMenu::instance && step.Owner().Name() == "Step1")
                step.Aim({"Hole Mute Music", "Arrow Mute Music"}, SideMenu::instance->musicOnOffWrapper);
        })) {
        if (mute == MuteCount::AllAnswers) {
            // More than 6 means from the seventh answer on. Four right and three wrong are enough
            // here, while the other mode needs seven right ones.
            const auto many = [self] { return self && self->totalCorrectAnswer + self->totalWrongAnswer > 6; };
            howToMuteMusic.HookOn(onCorrect, owner, many);
            howToMuteMusic.HookOn(onWrong, owner, many);
        } else {
            howToMuteMusic.HookOn(onCorrect, owner, [self] { return self && self->totalCorrectAnswer > 6; });
        }
    }
}

} // namespace tg
