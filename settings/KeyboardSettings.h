#pragma once

#include "settings/EnumSettings.h"

#include <string>

namespace tg::settings {

// The keyboard of the Write lessons: syllable tiles or a full keyboard.
class KeyboardSettings : public EnumSettings<KeyboardSettings, ProfileEnums::KeyboardType> {
public:
    KeyboardSettings() { fallbackIcon = 0; }

    // "" for a value outside the enumeration.
    static std::string ToKeyName(ProfileEnums::KeyboardType value);

protected:
    ProfileEnums::KeyboardType& Stored() const override { return Profile::instance().keyboard; }
};

} // namespace tg::settings
