/*
 * Names the music choices by text key and stores a pick as soon as its row goes on, so that Hide
 * only has to save.
 */
#include "settings/MusicSettings.h"

namespace tg::settings {

std::string MusicSettings::ToKeyName(ProfileEnums::MusicType value) {
    static constexpr std::array<std::string_view, 5> keys{"SETTINGS_RANDOM_MUSIC", "SETTINGS_HAPPY_MUSIC",
                                                          "SETTINGS_MAGIC_MUSIC", "SETTINGS_RHYTHMIC_MUSIC",
                                                          "SETTINGS_NO_MUSIC"};
    return KeyFrom(keys, value);
}

void MusicSettings::Select(const std::string& value) {
    const auto music = ParseName<ProfileEnums::MusicType>(value);
    // A row value that names no member leaves the stored music as it is and announces nothing.
    if (!music) return;
    Profile::instance().music = *music;
    OnChange.Invoke();
}

} // namespace tg::settings
