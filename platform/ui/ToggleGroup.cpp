#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace tg {

void ToggleGroup::Add(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Remove(const Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->IsOn()) return t.Get();
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    // A copy: listeners may regroup toggles.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& t : toggles)
        if (t && t.Get() != &toggle && t->IsOn()) t->SetIsOn(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& t : toggles)
        if (t) t->SetIsOn(false, notify);
    allowSwitchOff = allowed;
}

} // namespace tg
