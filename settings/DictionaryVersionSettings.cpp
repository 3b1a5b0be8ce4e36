/*
 * Shows the stored dictionary version as the chosen row, writes each pick into the profile and
 * leaves saving to Hide.
 */
#include "settings/DictionaryVersionSettings.h"

#include "data/Profile.h"

namespace tg::settings {

std::string DictionaryVersionSettings::ToKeyName(const std::string& version) {
    return version == "1" || version == "2" || version == "3" ? "SETTINGS_DICT_VER" + version : "";
}

void DictionaryVersionSettings::Show() {
    PopupSettingsBase::Show();
    // Turning on a row that was off also reaches Select, so opening can invoke OnChange with the
    // stored version.
    SetValue(Profile::instance().dictionaryVersion, true);
}

void DictionaryVersionSettings::Hide() {
    PopupSettingsBase::Hide();
    Profile::instance().Save();
}

void DictionaryVersionSettings::Select(const std::string& value) {
    Profile::instance().dictionaryVersion = value;
    OnChange.Invoke();
}

} // namespace tg::settings
