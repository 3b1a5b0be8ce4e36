#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace tg {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it, its graphic (a check mark) shows while
// it is on. In a group, turning one on turns the others off, and the last one
// on stays on unless the group allows switching off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    // onValueChanged follows when the state changes and notify is set.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_.Get(); }

    void OnPointerClick(PointerEventData& data) override;
    void Start() override { ShowGraphic(); }
    void OnDestroy() override;

private:
    void ShowGraphic() const;

    bool on_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace tg
