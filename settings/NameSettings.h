#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "settings/EnumSettings.h"

namespace tg::settings {

// The nick and the gender. The nick is stored as typed when an edit ends with
// text (an empty edit shows the stored nick again); a picked gender only
// changes the avatar here and is stored when the popup hides.
class NameSettings : public EnumSettings<NameSettings, ProfileEnums::GenderType> {
public:
    Ref<InputField> nameInputField;
    Ref<Image> nameIcon;
    Sprite femaleIconSprite;
    Sprite maleIconSprite;

    NameSettings() { fallbackIcon = 1; }

    Sprite ToSprite(ProfileEnums::GenderType value) const {
        return value == ProfileEnums::GenderType::Male ? maleIconSprite : femaleIconSprite;
    }
    void Show() override;
    void Select(const std::string& value) override;

protected:
    ProfileEnums::GenderType& Stored() const override { return Profile::instance().gender; }
    void OnCreate() override;
};

} // namespace tg::settings
