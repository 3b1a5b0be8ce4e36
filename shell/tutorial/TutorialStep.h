#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "shell/tutorial/Tutorial.h"

#include <initializer_list>
#include <string_view>

namespace tg {

class ButtonAnimated;
class Image;
class SceneObject;
class TutorialPointer;

// One page of a tutorial: inactive while not shown, with its buttons, its
// dimming membrane tinted by day or night, and a step indicator that remote
// configuration switches.
class TutorialStep : public Component {
public:
    Ref<TutorialStep> nextStep;
    Ref<ButtonAnimated> closeButton;
    Ref<ButtonAnimated> finishButton;
    Ref<ButtonAnimated> nextButton;
    Ref<Image> membrane;
    Ref<SceneObject> stepIndicator;
    TutorialBeforeStepEvent OnShow;
    TutorialAfterStepEvent OnHide;
    Event<> OnClose;
    Event<> OnFinish;

    void Show();
    void Hide();
    void NextStep();
    void CloseTutorial();
    void FinishTutorial();
    // The pointer on the child at `name` (a child name or a path below the
    // step); null, with an error line, when there is none.
    TutorialPointer* FindPointer(std::string_view name) const;
    // Points the pointers of these names at the target.
    void Aim(std::initializer_list<const char*> pointers, Ref<SceneObject> target) const;

    void Start() override;
};

} // namespace tg
