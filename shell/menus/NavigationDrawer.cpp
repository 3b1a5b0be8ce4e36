/*
 * Slides one panel in and out over a scrim and keeps its layout in step with the screen. Awake
 * checks the references and wires the two ways to close the panel, a left swipe and a tap on the
 * scrim, both ending in Hide(true). ready_ becomes true only past those checks, and Start, Update
 * and OnDestroy do nothing without it. ResizeContainer computes the two resting positions that
 * animated calls of Show and Hide slide between, so it has to run before them.
 */
#include "shell/menus/NavigationDrawer.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TransformTween.h"
#include "platform/ui/Canvas.h"
#include "shell/menus/Scrim.h"
#include "shell/widgets/SwipeManager.h"

#include <algorithm>

namespace tg {

void NavigationDrawer::Awake() {
    const auto missing = [&](const char* field) {
        Log::Error("The '" + std::string(field) + "' property of " + Owner().Name() + " cannot be null.");
    };
    if (!container) return missing("container");
    if (!scrim) return missing("scrim");
    Singleton::Awake();
    // A duplicate returns before anything is wired, so ready_ stays false and its OnDestroy
    // removes no handlers.
    if (IsDuplicate()) return;
    ready_ = true;
    canvas = Owner().GetComponentInParent<Canvas>();
    swipeManager = Owner().GetComponent<SwipeManager>();
    Ref<NavigationDrawer> self(this);
    if (swipeManager) swipeHandle_ = swipeManager->OnSwipeLeft.Add([self] {
        if (self) self->DoHide();
    });
    scrimHandle_ = scrim->OnClick.Add([self] {
        if (self) self->DoHide();
    });
}

void NavigationDrawer::OnDestroy() {
    if (!ready_) return;
    if (swipeManager) swipeManager->OnSwipeLeft.Remove(swipeHandle_);
    if (scrim) scrim->OnClick.Remove(scrimHandle_);
}

void NavigationDrawer::Start() {
    if (!ready_) return;
    ResizeContainer();
    Hide(false);
}

void NavigationDrawer::Update() {
    if (!ready_) return;
    const Vector2 screen = Engine::Get().ScreenSize();
    if (screen.x == lastScreenSize.x && screen.y == lastScreenSize.y) return;
    ResizeContainer();
    lastScreenSize = screen;
}

// With the defaults a canvas 1920 wide gives max(1024, 384) = 1024; above 5120 the margin takes
// over, so 6000 gives 1200.
float NavigationDrawer::PanelWidth(float canvasWidth) const { return std::max(maxWidth, margin * canvasWidth); }

void NavigationDrawer::ResizeContainer() {
    if (!container) return;
    const Vector2 screen = Engine::Get().ScreenSize();
    // A missing canvas or a scale of zero counts as 1, which keeps the division below defined.
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    const Vector2 size = screen / scale;
    const float width = PanelWidth(size.x);
    RectTransform& rect = container->Transform();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.pivot = {0, 1};
    rect.sizeDelta = {width, size.y};
    rect.anchoredPosition = {0, 0};
    positionVisible = rect.anchoredPosition;
    positionHidden = positionVisible - Vector2{width, 0};
}

void NavigationDrawer::Show(bool animate) {
    if (!container || !scrim) return;
    scrim->Owner().SetActive(true);
    container->SetActive(true);
    // Stops a running hide, whose completion would otherwise switch the reopened panel off.
    if (move_) move_->Kill();
    if (!animate) {
        container->Transform().anchoredPosition = positionVisible;
        return;
    }
    scrim->Show(showAnimDuration);
    container->Transform().anchoredPosition = positionHidden;
    Slide(positionVisible, showAnimDuration, showEaseFn);
}

void NavigationDrawer::Slide(Vector2 to, float duration, Ease ease) {
    move_ = TransformTween::AnchoredMove(*container, to, duration)->SetEase(ease);
}

void NavigationDrawer::Hide(bool animate) {
    if (!container || !scrim) return;
    if (move_) move_->Kill();
    if (!animate) {
        scrim->Owner().SetActive(false);
        container->SetActive(false);
        return;
    }
    scrim->Hide(hideAnimDuration);
    Slide(positionHidden, hideAnimDuration, hideEaseFn);
    // Switching off waits for the end of the slide, or the panel would vanish at once.
    move_->OnComplete([panel = container, dim = scrim] {
        if (dim) dim->Owner().SetActive(false);
        if (panel) panel->SetActive(false);
    });
}

} // namespace tg
