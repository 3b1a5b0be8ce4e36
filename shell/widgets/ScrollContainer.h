#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

namespace tg {

class ButtonAnimated;
class ScrollRect;
class Slider;

// Pages of a vertical scroll view, on the view's content: a slider (0 at the
// top, 1 at the bottom) mirrors the position, and up and down buttons scroll by
// one page of the view's height. The last page may be a fraction of one.
class ScrollContainer : public Component {
public:
    using ScrollChangeEvent = Event<int>; // the visible page, from 1

    Ref<ScrollRect> scrollRect;
    Ref<Slider> scrollSlider;
    Ref<ButtonAnimated> scrollUpButton;   // optional
    Ref<ButtonAnimated> scrollDownButton; // optional
    ScrollChangeEvent OnChange;
    float lastWidth = 0;
    float lastHeight = 0;
    TweenHandle scrollToPageTweener;
    float currentVisiblePage = 1;
    float totalPages = 1;

    void ScrollUp();
    void ScrollDown();
    // Recomputes the pages and goes back to page 1.
    void ContainerChanged();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float PageHeight() const;
    void ScrollToCurrentPage();
    void ViewMoved(Vector2 normalizedPosition);

    float lastPageHeight_ = 0;
    // The page last announced: while a page tween plays, currentVisiblePage is
    // already its target.
    int shownPage_ = 1;
    Event<Vector2>::Handle viewHandle_ = 0;
    Event<float>::Handle sliderHandle_ = 0;
    Event<>::Handle upHandle_ = 0, downHandle_ = 0;
};

} // namespace tg
