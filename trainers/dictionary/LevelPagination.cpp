/*
 * Keeps one page button of a strip selected and scrolls it towards the middle. A click runs
 * SelectPage, which moves the highlight, starts the scroll and then reports the page, so listeners
 * already see the new selection. The button and the dummy over it change together in Activate and
 * Deactivate.
 */
#include "trainers/dictionary/LevelPagination.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"

#include <algorithm>

namespace tg {
namespace {

// The centre of a rect in world space.
Vector2 WorldCentre(const RectTransform& rect) { return rect.WorldRect().Center(); }

// The new normalized position of one axis that brings the target to the
// view's middle; an axis whose content fits its view has nowhere to go and
// keeps its position (the plain formula would divide 0 by 0 there).
float Along(float current, float middle, float target, float content, float view) {
    const float room = content - view;
    if (room <= 0) return current;
    // With content 1000 and view 400 the room is 600; a target 150 past the middle moves 0.2 to
    // 0.2 + 150 / 600 = 0.45. The clamp stops buttons near an end from pulling the strip beyond
    // it.
    return std::clamp(current - (middle - target) / room, 0.f, 1.f);
}

} // namespace

void LevelPagination::Awake() {
    if (dummyActiveButton) {
        // The last sibling is drawn on top, so the dummy covers the button it copies.
        dummyActiveButton->SetAsLastSibling();
        dummyActiveButton->SetActive(false);
    }
    Ref<LevelPagination> self(this);
    for (std::size_t i = 0; i < paginationButtonList.size(); ++i)
        if (paginationButtonList[i])
            paginationButtonList[i]->onClick.Add([self, i] {
                if (self) self->SelectPage(static_cast<int>(i));
            });
}

void LevelPagination::SelectPage(int pageIndex) {
    // The checked at() throws for an index without a button; a negative one turns into a huge
    // unsigned value and throws too.
    ButtonAnimated& button = *paginationButtonList.at(static_cast<std::size_t>(pageIndex));
    Activate(button);
    ScrollTo(button);
    OnPageChange.Invoke(pageIndex);
}

void LevelPagination::ResetSelection() {
    Deactivate();
    // A scroll still running would pull the strip away from its start again.
    if (scrollTween_) scrollTween_->Kill();
    // Our strips are rows: their start is the left end.
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
}

int LevelPagination::ActivePage() const {
    for (std::size_t i = 0; i < paginationButtonList.size(); ++i)
        if (activeButton && paginationButtonList[i].Get() == activeButton.Get()) return static_cast<int>(i);
    return -1;
}

void LevelPagination::Activate(ButtonAnimated& button) {
    // The previous button must become clickable again before activeButton forgets it.
    Deactivate();
    activeButton = &button;
    button.interactable(false);
    if (!dummyActiveButton) return;
    if (dummyActiveButtonLabel && button.labelText) dummyActiveButtonLabel->text = button.labelText->text;
    // Both lie in the strip's content, so the position can be copied without conversion.
    dummyActiveButton->Transform().anchoredPosition = button.Transform().anchoredPosition;
    dummyActiveButton->SetActive(true);
}

void LevelPagination::Deactivate() {
    if (activeButton) activeButton->interactable(true);
    activeButton = nullptr;
    if (dummyActiveButton) dummyActiveButton->SetActive(false);
}

void LevelPagination::ScrollTo(const ButtonAnimated& button) {
    ScrollRect* scroll = scrollRect.Get();
    if (!scroll || !scroll->content) return;
    const RectTransform& view = scroll->viewport ? scroll->viewport->Transform() : scroll->Transform();
    const RectTransform& local = scroll->Transform();
    // Both centres are taken into the scroll rect's local space, to be measured in the same units
    // as the sizes below.
    const Vector2 t = local.WorldToLocal(WorldCentre(button.Transform()));
    const Vector2 m = local.WorldToLocal(WorldCentre(view));
    const Vector2 contentSize = scroll->content->Transform().Size();
    const Vector2 viewSize = view.Size();
    const Vector2 now = scroll->NormalizedPosition();
    const Vector2 goal{Along(now.x, m.x, t.x, contentSize.x, viewSize.x),
                       Along(now.y, m.y, t.y, contentSize.y, viewSize.y)};
    if (scrollTween_) scrollTween_->Kill();
    Ref<ScrollRect> target(scroll);
    scrollTween_ = Tween::To<Vector2>(
        target, [target] { return target->NormalizedPosition(); },
        [target](Vector2 p) { target->SetNormalizedPosition(p); }, goal, ScrollSeconds);
}

} // namespace tg
