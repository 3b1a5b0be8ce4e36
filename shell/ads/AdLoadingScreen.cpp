/*
 * Shows one of three panels while an ad is sought, over a spinner that turns without end. A search
 * hides the close button and a timed task brings it back.
 */
#include "shell/ads/AdLoadingScreen.h"

#include "platform/core/Build.h"
#include "platform/engine/TransformTween.h"

namespace tg::AdSystem {

void AdLoadingScreen::Start() {
    SingletonPopup::Start();
    if (!loadingCircle) return;
    spinner_ = TransformTween::Rotate(*loadingCircle, -180.f, SpinSeconds)
                   ->SetEase(Ease::InElastic)
                   ->SetLoops(-1, LoopType::Restart);
}

void AdLoadingScreen::ShowPanel(const Ref<SceneObject>& panel) {
    SingletonPopup::Show();
    for (const Ref<SceneObject>& each : {searchingVideoPanel, networkErrorPanel, cannotFindVideoPanel})
        if (each) each->SetActive(each == panel);
}

void AdLoadingScreen::ShowSearchingVideo() {
    ShowPanel(searchingVideoPanel);
    if (!closeButton) return;
    closeButton->Owner().SetActive(false);
    // The task holds its own reference to the button and checks it after the wait, when the button
    // may be gone.
    Ref<ButtonAnimated> close = closeButton;
    // Without this, the timer of an earlier search would show the button too soon in a new one.
    StopTask(closeTimer_);
    closeTimer_ = StartTask(Timeout(Build::IsDebug() ? DebugCloseDelaySeconds : CloseDelaySeconds, [close] {
        if (close) close->Owner().SetActive(true);
    }));
}

void AdLoadingScreen::ShowNetworkError() { ShowPanel(networkErrorPanel); }

void AdLoadingScreen::ShowVideoCannotFind() { ShowPanel(cannotFindVideoPanel); }

// Both parameters are taken by value: the coroutine keeps its copies across the wait, whereas a
// reference to the caller's temporary would dangle.
Task AdLoadingScreen::Timeout(float delay, std::function<void()> action) {
    co_await Wait::Seconds(delay);
    action();
}

} // namespace tg::AdSystem
