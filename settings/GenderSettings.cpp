/*
 * Looks up a gender's text key in a table that must keep the enumeration's order.
 */
#include "settings/GenderSettings.h"

namespace tg::settings {

std::string GenderSettings::ToKeyName(ProfileEnums::GenderType value) {
    static constexpr std::array<std::string_view, 2> keys{"SETTINGS_GENDER_MALE", "SETTINGS_GENDER_FEMALE"};
    return KeyFrom(keys, value);
}

} // namespace tg::settings
