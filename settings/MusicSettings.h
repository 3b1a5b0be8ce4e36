#pragma once

#include "settings/EnumSettings.h"

#include <string>

namespace tg::settings {

// The background music; a pick is stored and announced at once, so the new
// music starts, and saved when the popup hides.
class MusicSettings : public EnumSettings<MusicSettings, ProfileEnums::MusicType> {
public:
    MusicSettings() {
        fallbackIcon = 4;
        storesAtOnce = true;
    }

    static std::string ToKeyName(ProfileEnums::MusicType value);
    void Select(const std::string& value) override;

protected:
    ProfileEnums::MusicType& Stored() const override { return Profile::instance().music; }
};

} // namespace tg::settings
