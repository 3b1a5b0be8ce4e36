#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"
#include "shell/frame/Singleton.h"

namespace tg {

class Canvas;
class Scrim;
class SwipeManager;

// The full-height panel that slides in from the left, kept across scenes: the
// first scene's drawer stays, a later one leaves. Its width is the larger of
// maxWidth and margin times the canvas width, laid out again after every
// change of the screen's size.
class NavigationDrawer : public Singleton<NavigationDrawer> {
public:
    Ref<SceneObject> container;
    float maxWidth = 1024;
    float margin = 0.2f;
    Ref<Scrim> scrim;
    float showAnimDuration = 0.8f;
    Ease showEaseFn = Ease::Linear;
    float hideAnimDuration = 0.2f;
    Ease hideEaseFn = Ease::Linear;
    Ref<Canvas> canvas;
    Vector2 lastScreenSize{};
    Vector2 positionVisible, positionHidden;
    Ref<SwipeManager> swipeManager;

    NavigationDrawer() { isPersistant = true; }

    void Show(bool animate);
    void Hide(bool animate);
    void DoHide() { Hide(true); }
    void ResizeContainer();
    // The panel's width for a canvas width in layout units.
    float PanelWidth(float canvasWidth) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Slide(Vector2 to, float duration, Ease ease);

    std::uint64_t swipeHandle_ = 0, scrimHandle_ = 0;
    TweenHandle move_;
    bool ready_ = false;
};

} // namespace tg
