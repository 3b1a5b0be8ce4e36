#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace tg {

void Toggle::SetIsOn(bool on, bool notify) {
    const bool was = on_;
    on_ = on;
    if (ToggleGroup* group = group_.Get()) {
        // The group's last one on stays on, unless switching off is allowed.
        if (on_ || (!group->allowSwitchOff && !group->AnyTogglesOn())) {
            on_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    if (notify && on_ != was) onValueChanged.Invoke(on_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Remove(*this);
    group_ = group;
    if (!group) return;
    group->Add(*this);
    if (on_) group->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!on_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Remove(*this);
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = graphic.Get()) g->SetEnabled(on_);
}

} // namespace tg
