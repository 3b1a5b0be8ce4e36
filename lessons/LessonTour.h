#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <functional>
#include <string>
#include <vector>

namespace tg {

class Lesson;
class SceneObject;
class Tutorial;
class TutorialStep;

// One guided tour of a lesson screen, from its template: prepared (copied
// under the screen's popup layer) only while the learner has not completed
// it, started by a trigger the screen hooks, and stored as completed when it
// closes. A trigger pauses the run, takes every hook of the tour away and
// shows the tour at the end of the frame; its close resumes the run.
//
// Preparing again (a replay) first takes away the earlier copy, its hooks
// and the pause it may still hold, so one tour shows at a time.
class LessonTour {
public:
    using Aimer = std::function<void(TutorialStep& step)>;
    using Unhook = std::function<void()>;

    Template tutorialTemplate; // its name is the tour's name
    Ref<Tutorial> tutorial;    // the copy, while prepared

    LessonTour() = default;
    explicit LessonTour(Template made) : tutorialTemplate(std::move(made)) {}
    LessonTour(const LessonTour&) = delete;
    LessonTour& operator=(const LessonTour&) = delete;
    ~LessonTour() { RemoveHooks(); }

    const std::string& Name() const { return tutorialTemplate.name; }
    // False when the template is empty or the tour was completed.
    bool Prepare(Lesson& lesson, Aimer aim);
    // A trigger's way back: run when the tour fires or is prepared again.
    void AddHook(Unhook unhook) { unhooks_.push_back(std::move(unhook)); }
    bool Hooked() const { return !unhooks_.empty(); }
    // Fires on the owner's event while `when` holds (always without one).
    void HookOn(Event<>& event, Ref<Object> owner, std::function<bool()> when = {});
    void Fire();
    // Marks the tour as not completed, for a replay.
    void Reset() const;

private:
    void Drop();
    void RemoveHooks();

    Ref<Lesson> lesson_;
    std::vector<Unhook> unhooks_;
    bool holdsPause_ = false;
};

} // namespace tg
