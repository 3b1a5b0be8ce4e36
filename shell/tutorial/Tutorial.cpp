#include "shell/tutorial/Tutorial.h"

#include "data/Profile.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "shell/services/Parameter.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/tutorial/TutorialStep.h"

namespace tg {

void Tutorial::Start() {
    // The steps are children of the tutorial and die with it, so `this` outlives their events.
    for (const auto& child : Owner().Children()) {
        TutorialStep* step = child->GetComponent<TutorialStep>();
        if (!step) continue;
        step->OnClose.Add([this] { CloseTutorial(); });
        step->OnFinish.Add([this] { FinishTutorial(); });
        step->OnShow.Add([this](TutorialStep& shown) { ShowStep(shown); });
        step->OnHide.Add([this](TutorialStep& hidden) { HideStep(hidden); });
        child->SetActive(false);
    }
}

Ref<Tutorial> Tutorial::Replace(Ref<Tutorial>& copy, const Template& tutorialTemplate, SceneObject* layer,
                               std::string_view screen) {
    if (copy) Destroy(copy->Owner());
    copy = nullptr;
    if (!tutorialTemplate || !layer) return nullptr;
    SceneObject& root = Instantiate(tutorialTemplate, *layer);
    copy = root.GetComponent<Tutorial>();
    if (!copy) {
        Log::Error(std::string(screen) + ":PrepareTutorial() template '" + tutorialTemplate.name + "' has no Tutorial");
        Destroy(root);
    }
    return copy;
}

void Tutorial::MarkCompletedOnClose() {
    OnTutorialClose.Add([](const std::string& name) {
        Profile& profile = Profile::instance();
        profile.MarkTutorialAsCompleted(name);
        profile.Save();
    });
}

Task Tutorial::ShowOnceWired(Ref<Tutorial> tutorial) {
    co_await Wait::EndOfFrame();
    co_await Wait::NextFrame();
    co_await Wait::EndOfFrame();
    if (tutorial) tutorial->Show();
}

void Tutorial::Show() {
    if (!firstStep) {
        Log::Error("Please set 'First Step' for '" + tutorialName + "' tutorial!");
        return;
    }
    firstStep->Show();
}

void Tutorial::ShowStep(TutorialStep& step) {
    Owner().SetAsLastSibling();
    OnBeforeStep.Invoke(step);
}

void Tutorial::HideStep(TutorialStep& step) { OnAfterStep.Invoke(step); }

void Tutorial::CloseTutorial() { End("close_tutorial"); }

void Tutorial::FinishTutorial() { End("finish_tutorial"); }

void Tutorial::End(std::string_view analyticsEvent) {
    using namespace UniversalAnalytics;
    if (UniversalFirebaseApp::instance().isReady())
        UniversalFirebaseAnalytics::instance().LogEvent(analyticsEvent, {Parameter("name", tutorialName)});
    OnTutorialClose.Invoke(tutorialName);
}

} // namespace tg
