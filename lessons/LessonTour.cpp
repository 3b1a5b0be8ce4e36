/*
 * Takes a tour from its template to its stored completion: Prepare makes the copy, a hooked event
 * calls Fire, and the tutorial's close event resumes the run and saves. holdsPause_ records
 * whether this tour paused the lesson, so that Resume is called once for each Pause.
 */
#include "lessons/LessonTour.h"

#include "data/Profile.h"
#include "lessons/Lesson.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialStep.h"

namespace tg {
bool LessonTour::Prepare(Lesson& lesson, Aimer aim) {
    // Must come before lesson_ is replaced, since the pause still held belongs to the earlier
    // lesson.
    Drop();
    if (!tutorialTemplate || !lesson.popupLayer || Profile::instance().IsTutorialCompleted(Name())) return false;
    lesson_ = &lesson;
    SceneObject& root = Instantiate(tutorialTemplate, *lesson.popupLayer);
    tutorial = root.GetComponent<Tutorial>();
    if (!tutorial) {
        Log::Error("Lesson:PrepareTutorial() template '" + Name() + "' has no Tutorial");
        Destroy(root);
        return false;
    }
    if (aim) tutorial->OnBeforeStep.Add(std::move(aim));
    tutorial->OnTutorialClose.Add([this](const std::string& name) {
        if (holdsPause_ && lesson_) lesson_->Resume();
        holdsPause_ = false;
        Profile::instance().MarkTutorialAsCompleted(name);
        Profile::instance().Save();
    });
    return true;
}

void LessonTour::Fire() {
    // The first trigger uses up all the hooks, even when there is no tutorial to show.
    RemoveHooks();
    if (!tutorial || !lesson_ || holdsPause_) return;
    holdsPause_ = true;
    lesson_->Pause();
    lesson_->StartTask(Tutorial::ShowOnceWired(tutorial));
}

// The event must live inside the owner: it is kept by reference, and the unhook touches it only
// while the owner exists. While `when` is false the hook stays for a later event.
void LessonTour::HookOn(Event<>& event, Ref<Object> owner, std::function<bool()> when) {
    const Event<>::Handle handle = event.Add([this, when = std::move(when)] {
        if (!when || when()) Fire();
    });
    AddHook([owner, &event, handle] {
        if (owner) event.Remove(handle);
    });
}

void LessonTour::Reset() const {
    Profile::instance().MarkTutorialAsIncomplete(Name());
    Profile::instance().Save();
}

void LessonTour::RemoveHooks() {
    std::vector<Unhook> unhooks;
    // The list is emptied before any unhook runs, so each runs once and none can disturb the loop
    // by changing unhooks_.
    unhooks.swap(unhooks_);
    for (const Unhook& unhook : unhooks) unhook();
}

void LessonTour::Drop() {
    RemoveHooks();
    if (holdsPause_ && lesson_) lesson_->Resume();
    holdsPause_ = false;
    if (tutorial) Destroy(tutorial->Owner());
    tutorial = nullptr;
}

} // namespace tg
