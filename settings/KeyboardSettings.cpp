/*
 * Looks up a keyboard's text key in a table that must keep the enumeration's order.
 */
#include "settings/KeyboardSettings.h"

namespace tg::settings {

std::string KeyboardSettings::ToKeyName(ProfileEnums::KeyboardType value) {
    static constexpr std::array<std::string_view, 2> keys{"SETTINGS_KEYBOARD_SIMPLE", "SETTINGS_KEYBOARD_FULL"};
    return KeyFrom(keys, value);
}

} // namespace tg::settings
