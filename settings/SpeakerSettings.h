#pragma once

#include "settings/EnumSettings.h"
#include "shell/widgets/DotSlider.h"

#include <string>

namespace tg::settings {

// The voice and its speed. A picked voice and every move of the speed slider
// are stored at once and announced, so the screen plays the sample; the
// profile is saved when the popup hides.
class SpeakerSettings : public EnumSettings<SpeakerSettings, ProfileEnums::SpeakerType> {
public:
    Ref<DotSlider> speakerSpeed; // 10 dots; 5 is the normal speed

    SpeakerSettings() {
        fallbackIcon = 2;
        storesAtOnce = true;
    }

    static std::string ToKeyName(ProfileEnums::SpeakerType value);
    // The dots that show a stored speed, half to even: 0.25 shows 8.
    static int SpeedToDots(float speed);
    static float DotsToSpeed(int dots);

    void Show() override;
    void Hide() override;
    void Select(const std::string& value) override;

protected:
    ProfileEnums::SpeakerType& Stored() const override { return Profile::instance().speaker; }
    void OnCreate() override;

private:
    bool shown_ = false; // the slider's own wake-up change is no learner's
};

} // namespace tg::settings
