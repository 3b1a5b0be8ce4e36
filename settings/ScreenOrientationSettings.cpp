/*
 * Gives each screen orientation its translation key and has ScreenOrientationManager update the
 * screen once a new choice is stored.
 */
#include "settings/ScreenOrientationSettings.h"

#include "shell/screen/ScreenOrientationManager.h"

namespace tg::settings {

std::string ScreenOrientationSettings::ToKeyName(ProfileEnums::ScreenOrientationType value) {
    // In the enumeration's order; a value beyond these three gets an empty key.
    static constexpr std::array<std::string_view, 3> keys{"SETTINGS_SCREEN_ORIENTATION_PORTRAIT",
                                                          "SETTINGS_SCREEN_ORIENTATION_LANDSCAPE",
                                                          "SETTINGS_SCREEN_ORIENTATION_PORTLAND"};
    return KeyFrom(keys, value);
}

void ScreenOrientationSettings::AfterStore() { ScreenOrientationManager::UpdateScreenOrientation(); }

} // namespace tg::settings
