#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

#include <string>
#include <string_view>

namespace tg {

class SceneObject;
class TutorialStep;
struct Template;

using TutorialCloseEvent = Event<const std::string&>;
using TutorialBeforeStepEvent = Event<TutorialStep&>;
using TutorialAfterStepEvent = Event<TutorialStep&>;

// A named guided tour laid over a screen. Its steps are its direct children,
// all inactive until Show; it reports the end of the tour to analytics and to
// the screen, which marks the tutorial completed.
class Tutorial : public Component {
public:
    std::string tutorialName;
    Ref<TutorialStep> firstStep;
    TutorialBeforeStepEvent OnBeforeStep;
    TutorialAfterStepEvent OnAfterStep;
    TutorialCloseEvent OnTutorialClose;

    void Show();
    // Shows a tour at the end of the frame after next: a copy made this frame
    // wires its steps in its Start, so showing it sooner would skip its listeners.
    static Task ShowOnceWired(Ref<Tutorial> tutorial);
    // A fresh copy of the template under the layer in place of `copy` (the
    // copy made before, destroyed), stored in `copy` and returned. Null when
    // there is no template or layer, or, with an error line naming `screen`,
    // when the template makes no tutorial.
    static Ref<Tutorial> Replace(Ref<Tutorial>& copy, const Template& tutorialTemplate, SceneObject* layer,
                                 std::string_view screen);
    // Closing the tour marks it completed in the learner's profile, saved.
    void MarkCompletedOnClose();
    // Draws the tutorial above its siblings, then raises OnBeforeStep.
    void ShowStep(TutorialStep& step);
    void HideStep(TutorialStep& step);
    void CloseTutorial();
    void FinishTutorial();

    void Start() override;

private:
    void End(std::string_view analyticsEvent);
};

} // namespace tg
