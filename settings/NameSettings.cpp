/*
 * Edits the nick and the gender: the nick is saved when its edit ends, while a gender pick only
 * swaps the icon until the inherited Hide stores the row that is on.
 */
#include "settings/NameSettings.h"

namespace tg::settings {

void NameSettings::OnCreate() {
    if (!nameInputField) return;
    Ref<NameSettings> self(this);
    nameInputField->onEndEdit.Add([self](const std::string& text) {
        if (!self) return;
        Profile& profile = Profile::instance();
        if (text.empty()) {
            if (self->nameInputField) self->nameInputField->SetText(profile.nick);
            return;
        }
        profile.nick = text;
        profile.Save();
        self->OnChange.Invoke();
    });
}

void NameSettings::Show() {
    PopupSettingsBase::Show();
    if (nameInputField) nameInputField->ActivateInputField();
    // If the stored gender's row was off, this reaches Select, which sets the icon too.
    SetValue(NameOf(Stored()), true);
}

void NameSettings::Select(const std::string& value) {
    const auto gender = ParseName<ProfileEnums::GenderType>(value);
    if (gender && nameIcon) nameIcon->sprite = ToSprite(*gender);
}

} // namespace tg::settings
