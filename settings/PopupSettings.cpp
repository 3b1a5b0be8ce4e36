/*
 * Collects the choice rows, wires their changes and the closing buttons, and keeps single choice
 * consistent. A tap or a SetValue call changes a row, the row notifies OnElementChange, and that
 * turns the other rows off before it calls Select. Subclasses read the result back through
 * GetValue or GetOnValue.
 */
#include "settings/PopupSettings.h"

#include "data/Profile.h"
#include "platform/ui/Image.h"
#include "settings/PopupSettingsElement.h"
#include "settings/SettingNames.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg::settings {

// Only children active at this moment become rows; one switched on later is not tracked. OnCreate
// comes last, so subclasses find the rows wired.
void PopupSettingsBase::Awake() {
    if (groupContainer)
        for (const auto& child : groupContainer->Children())
            if (child->ActiveSelf())
                if (auto* element = child->GetComponent<PopupSettingsElement>()) valueList.emplace_back(element);
    Ref<PopupSettingsBase> self(this);
    for (const auto& element : valueList)
        element->OnChange.Add([self](PopupSettingsElement& changed) {
            if (self) self->OnElementChange(changed);
        });
    ApplyVisibleValueList();
    // The buttons may sit outside the popup's subtree and outlive it.
    for (const Ref<ButtonAnimated>& button : {membraneButton, closeButton})
        if (button)
            button->onClick.Add([self] {
                if (self) self->Hide();
            });
    OnCreate();
}

void PopupSettingsBase::Show() {
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    ApplyVisibleValueList();
    if (membraneButton)
        if (Image* tint = membraneButton->Owner().GetComponent<Image>())
            tint->color = Profile::instance().isNightMode ? nightModeColor : normalModeColor;
}

void PopupSettingsBase::Hide() { Owner().SetActive(false); }

void PopupSettingsBase::OnElementChange(PopupSettingsElement& element) {
    // Rows going off notify too and are ignored here, so one choice leads to one Select.
    if (isMultipleAllowed || !element.isOn) return;
    const std::string value = element.value; // the walk below may change rows, not their values
    // The chosen row is already on, so it does not notify again and the nested call ends.
    SetValue(value, true);
    Select(value);
}

void PopupSettingsBase::ApplyVisibleValueList() {
    const ValueList visible = visibleValueList();
    // No list leaves the rows as they are, whereas an empty list hides them all.
    if (!visible) return;
    for (const auto& element : valueList)
        if (element) element->Owner().SetActive(false);
    for (const std::string& value : *visible)
        for (const auto& element : valueList)
            if (element && element->value == value) {
                element->Owner().SetActive(true);
                // Moving each match to the end in turn gives the rows the list's order on screen;
                // valueList keeps its own.
                element->Owner().SetAsLastSibling();
                break;
            }
}

// In single choice a value that matches no row turns every row off, and GetOnValue then finds
// nothing.
void PopupSettingsBase::SetValue(std::string_view value, bool isOn) {
    for (const auto& element : valueList) {
        if (!element) continue;
        // In single choice the row turned on cannot be tapped, so the user cannot switch it off
        // and leave no choice.
        if (SameIgnoringCase(element->value, value))
            element->SetOnOff(isOn, isMultipleAllowed || !isOn);
        else if (!isMultipleAllowed)
            element->SetOnOff(false, true);
    }
}

// A value without a row reads as off.
bool PopupSettingsBase::GetValue(std::string_view value) const {
    for (const auto& element : valueList)
        if (element && SameIgnoringCase(element->value, value)) return element->isOn;
    return false;
}

// Visibility is not checked, so a hidden row that is on counts as well.
std::optional<std::string> PopupSettingsBase::GetOnValue() const {
    for (const auto& element : valueList)
        if (element && element->isOn) return element->value;
    return std::nullopt;
}

} // namespace tg::settings
