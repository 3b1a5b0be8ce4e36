#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace tg {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false, once one is on
// one always stays on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The first toggle that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    // Turns the others off.
    void NotifyToggleOn(const Toggle& toggle, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

} // namespace tg
