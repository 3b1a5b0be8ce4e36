#include "shell/widgets/ScrollContainer.h"

#include "platform/core/Rounding.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "shell/widgets/ButtonAnimated.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tg {

void ScrollContainer::Start() {
    if (scrollRect) viewHandle_ = scrollRect->onValueChanged.Add([this](Vector2 p) { ViewMoved(p); });
    if (scrollSlider)
        sliderHandle_ = scrollSlider->onValueChanged.Add([this](float v) {
            if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1 - v);
        });
    if (scrollDownButton) downHandle_ = scrollDownButton->onClick.Add([this] { ScrollDown(); });
    if (scrollUpButton) upHandle_ = scrollUpButton->onClick.Add([this] { ScrollUp(); });
    ContainerChanged();
}

void ScrollContainer::OnDestroy() {
    if (scrollRect) scrollRect->onValueChanged.Remove(viewHandle_);
    if (scrollSlider) scrollSlider->onValueChanged.Remove(sliderHandle_);
    if (scrollDownButton) scrollDownButton->onClick.Remove(downHandle_);
    if (scrollUpButton) scrollUpButton->onClick.Remove(upHandle_);
}

// The view's height is watched too: before its first layout it may be 0.
void ScrollContainer::Update() {
    const Vector2 size = Transform().Size();
    if (size.x != lastWidth || size.y != lastHeight || PageHeight() != lastPageHeight_) ContainerChanged();
}

float ScrollContainer::PageHeight() const { return scrollRect ? scrollRect->Transform().Size().y : 0; }

void ScrollContainer::ContainerChanged() {
    const Vector2 size = Transform().Size();
    lastWidth = size.x;
    lastHeight = size.y;
    lastPageHeight_ = PageHeight();
    totalPages = lastPageHeight_ > 0 ? size.y / lastPageHeight_ : 1;
    currentVisiblePage = 1;
    ScrollToCurrentPage();
    const bool paged = totalPages > 1;
    for (Component* control : std::initializer_list<Component*>{scrollSlider.Get(), scrollUpButton.Get(),
                                                               scrollDownButton.Get()})
        if (control) control->Owner().SetActive(paged);
}

void ScrollContainer::ScrollUp() {
    // From the fractional bottom (2.5 of 2.5, shown as page 3) up is page 2.
    currentVisiblePage = std::max(std::ceil(currentVisiblePage) - 1, 1.f);
    ScrollToCurrentPage();
}

void ScrollContainer::ScrollDown() {
    // The last step of a fractional page count goes exactly to the bottom.
    currentVisiblePage = std::max(std::min(currentVisiblePage + 1, totalPages), 1.f);
    ScrollToCurrentPage();
}

void ScrollContainer::ScrollToCurrentPage() {
    if (scrollToPageTweener) scrollToPageTweener->Complete();
    if (!scrollSlider) return;
    const float target = totalPages > 1 ? (currentVisiblePage - 1) / (totalPages - 1) : 0;
    // A tween to where the slider already is would pin the view there, against
    // the learner's drags, for its whole duration.
    if (scrollSlider->Value() == target) return;
    Ref<Slider> slider = scrollSlider;
    scrollToPageTweener = Tween::To<float>(
                              slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
                              target, 0.75f)
                              ->SetEase(Ease::OutSine);
}

void ScrollContainer::ViewMoved(Vector2 normalizedPosition) {
    const float value = std::clamp(1 - normalizedPosition.y, 0.f, 1.f);
    // Silently: the view is already there, and pushing it back would fight an
    // elastic overscroll.
    if (scrollSlider) scrollSlider->SetValue(value, false);
    const int page = totalPages > 1 ? 1 + static_cast<int>(Rounding::RoundHalfEven(value * (totalPages - 1))) : 1;
    if (page == shownPage_) return;
    shownPage_ = page;
    currentVisiblePage = static_cast<float>(page);
    OnChange.Invoke(page);
}

} // namespace tg
