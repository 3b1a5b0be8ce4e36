#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

#include <vector>

namespace tg {

class ButtonAnimated;
class ScrollRect;
class SceneObject;
class Text;

// A scrollable row of page buttons with a highlighted copy drawn over the
// selected one. Selecting a page brings its button towards the middle of the
// strip and reports the page index. Wire the fields before the object awakes;
// the dummy lies among the buttons, in the strip's content.
class LevelPagination : public Component {
public:
    static constexpr float ScrollSeconds = 0.5f;

    Ref<ScrollRect> scrollRect;
    std::vector<Ref<ButtonAnimated>> paginationButtonList; // page index = position
    Ref<SceneObject> dummyActiveButton;
    Ref<Text> dummyActiveButtonLabel;
    Ref<ButtonAnimated> activeButton; // absent while no page is selected
    Event<int> OnPageChange;

    // pageIndex must name a button.
    void SelectPage(int pageIndex);
    // No page selected and the strip back at its start; no page event.
    void ResetSelection();
    // The selected page, -1 when none is.
    int ActivePage() const;

    void Awake() override;

private:
    void Activate(ButtonAnimated& button);
    void Deactivate();
    void ScrollTo(const ButtonAnimated& button);

    TweenHandle scrollTween_;
};

} // namespace tg
