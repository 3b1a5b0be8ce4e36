/*
 * Maps between what the profile stores and what the voice popup shows: enumeration values to text
 * keys, and a speed from -0.5 to 0.5 to 0 to 10 dots. Show fills the slider from the profile, and
 * later slider moves go back through the handler that OnCreate adds. The shown_ flag separates the
 * two directions.
 */
#include "settings/SpeakerSettings.h"

#include <algorithm>
#include <cmath>

namespace tg::settings {

std::string SpeakerSettings::ToKeyName(ProfileEnums::SpeakerType value) {
    static constexpr std::array<std::string_view, 3> keys{"SETTINGS_SPEAKER_HAKUREN", "SETTINGS_SPEAKER_NEYUMI",
                                                          "SETTINGS_SPEAKER_RANDOM"};
    return KeyFrom(keys, value);
}

int SpeakerSettings::SpeedToDots(float speed) {
    return static_cast<int>(std::nearbyint(std::clamp(speed + 0.5f, 0.0f, 1.0f) * 10));
}

// The inverse of SpeedToDots on whole dots: 7 dots give 0.7 - 0.5 = 0.2.
float SpeakerSettings::DotsToSpeed(int dots) { return std::clamp(static_cast<float>(dots) / 10, 0.0f, 1.0f) - 0.5f; }

void SpeakerSettings::OnCreate() {
    if (!speakerSpeed) return;
    Ref<SpeakerSettings> self(this);
    speakerSpeed->OnChange.Add([self] {
        if (!self || !self->shown_ || !self->speakerSpeed) return;
        Profile::instance().speakerSpeed = DotsToSpeed(self->speakerSpeed->progress());
        self->OnChange.Invoke();
    });
}

void SpeakerSettings::Show() {
    EnumSettings::Show();
    // Set while shown_ is still false, so the handler does not write the rounded speed back.
    if (speakerSpeed) speakerSpeed->SetProgress(SpeedToDots(Profile::instance().speakerSpeed));
    shown_ = true;
}

void SpeakerSettings::Hide() {
    shown_ = false;
    EnumSettings::Hide();
}

void SpeakerSettings::Select(const std::string& value) {
    const auto speaker = ParseName<ProfileEnums::SpeakerType>(value);
    // An unknown name changes nothing and announces nothing.
    if (!speaker) return;
    Profile::instance().speaker = *speaker;
    OnChange.Invoke();
}

} // namespace tg::settings
