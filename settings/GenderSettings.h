#pragma once

#include "settings/EnumSettings.h"

#include <string>

namespace tg::settings {

// The learner's gender, which picks the home screen's avatar.
class GenderSettings : public EnumSettings<GenderSettings, ProfileEnums::GenderType> {
public:
    GenderSettings() { fallbackIcon = 1; }

    // "" for a value outside the enumeration.
    static std::string ToKeyName(ProfileEnums::GenderType value);

protected:
    ProfileEnums::GenderType& Stored() const override { return Profile::instance().gender; }
};

} // namespace tg::settings
