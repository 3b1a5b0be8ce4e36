#include "shell/tutorial/TutorialStep.h"

#include "data/ColorFunc.h"
#include "data/Profile.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"
#include "shell/tutorial/TutorialPointer.h"
#include "shell/widgets/ButtonAnimated.h"

#include <string>

namespace tg {

void TutorialStep::Start() {
    // A button may live outside the step and outlast it.
    const Ref<TutorialStep> self = this;
    if (closeButton) closeButton->onClick.Add([self] { if (self) self->CloseTutorial(); });
    if (nextButton) nextButton->onClick.Add([self] { if (self) self->NextStep(); });
    if (finishButton) finishButton->onClick.Add([self] { if (self) self->FinishTutorial(); });

    using namespace UniversalAnalytics;
    if (stepIndicator && UniversalFirebaseApp::instance().isReady())
        stepIndicator->SetActive(UniversalFirebaseRemoteConfig::instance().GetValue("show_tutorial_steps").BooleanValue());
}

void TutorialStep::Show() {
    Owner().SetActive(true);
    OnShow.Invoke(*this);
    if (membrane)
        membrane->color = ColorFunc::GetColorFromString(Profile::instance().isNightMode ? "000000cc" : "ffffffcc");
}

void TutorialStep::Hide() {
    if (AudioManager::instance) AudioManager::instance->StopTutorialClip();
    Owner().SetActive(false);
    OnHide.Invoke(*this);
}

void TutorialStep::NextStep() {
    Hide();
    if (nextStep)
        nextStep->Show();
    else
        Log::Error("'Next Step' is not set for '" + Owner().Name() + "'");
}

void TutorialStep::CloseTutorial() {
    Hide();
    OnClose.Invoke();
}

void TutorialStep::FinishTutorial() {
    Hide();
    OnFinish.Invoke();
}

TutorialPointer* TutorialStep::FindPointer(std::string_view name) const {
    const SceneObject* child = Owner().Find(name);
    TutorialPointer* pointer = child ? child->GetComponent<TutorialPointer>() : nullptr;
    if (!pointer)
        Log::Error("TutorialStep:FindPointer() no pointer '" + std::string(name) + "' in '" + Owner().Name() + "'");
    return pointer;
}

void TutorialStep::Aim(std::initializer_list<const char*> pointers, Ref<SceneObject> target) const {
    for (const char* name : pointers)
        if (TutorialPointer* pointer = FindPointer(name)) pointer->PointToObject(target);
}

} // namespace tg
