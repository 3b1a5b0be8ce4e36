#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Image.h"
#include "shell/frame/SingletonPopup.h"

#include <functional>

namespace tg::AdSystem {

// The wait for a rewarded video: a spinner over one of three panels
// (searching, no network, no video). While searching, the close button comes
// back only after a while, so that a quick load is not cut short.
class AdLoadingScreen : public SingletonPopup<AdLoadingScreen> {
public:
    static constexpr float CloseDelaySeconds = 7;
    static constexpr float DebugCloseDelaySeconds = 2;
    static constexpr float SpinSeconds = 2;

    Ref<SceneObject> searchingVideoPanel;
    Ref<SceneObject> networkErrorPanel;
    Ref<SceneObject> cannotFindVideoPanel;
    Ref<Image> loadingCircle;

    void Start() override;
    void ShowSearchingVideo();
    void ShowNetworkError();
    void ShowVideoCannotFind();
    Task Timeout(float delay, std::function<void()> action);

private:
    void ShowPanel(const Ref<SceneObject>& panel);
    TweenHandle spinner_;
    TaskHandle closeTimer_;
};

} // namespace tg::AdSystem
