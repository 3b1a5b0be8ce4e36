#pragma once

#include "platform/core/Event.h"
#include "shell/frame/SingletonPopup.h"

namespace tg {

// After a wrong or timed-out exam card: have the mistake forgiven, or go on
// with it. It closes only through one of its three events (fix, continue, the
// close button), since the exam waits for one: its backdrop does nothing.
class FixMistakePopup : public SingletonPopup<FixMistakePopup> {
public:
    Event<> OnContinueExam;
    Event<> OnFixMistake;
    Ref<ButtonAnimated> fixMistakeButton;
    Ref<ButtonAnimated> continueExamButton;
    Ref<SceneObject> fixMistakeFree;
    Ref<SceneObject> fixMistakeAds;

    FixMistakePopup() { closeOnMembraneClick = false; }

    void Show() override;
    void FixMistake();
    void ContinueExam();

    void Awake() override;
};

} // namespace tg
