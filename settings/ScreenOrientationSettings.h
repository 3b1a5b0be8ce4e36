#pragma once

#include "settings/EnumSettings.h"

#include <string>

namespace tg::settings {

// Portrait, landscape or both; the screen turns before OnChange is raised.
class ScreenOrientationSettings
    : public EnumSettings<ScreenOrientationSettings, ProfileEnums::ScreenOrientationType> {
public:
    ScreenOrientationSettings() { fallbackIcon = 2; }

    static std::string ToKeyName(ProfileEnums::ScreenOrientationType value);

protected:
    ProfileEnums::ScreenOrientationType& Stored() const override { return Profile::instance().screenOrientation; }
    void AfterStore() override;
};

} // namespace tg::settings
