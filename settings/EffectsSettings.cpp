/*
 * Copies the effect switches from the profile to the rows in Show and back in Hide, pairing fields
 * and rows by index, so a tap changes nothing in the profile until the popup hides.
 */
#include "settings/EffectsSettings.h"

#include "data/Profile.h"

namespace tg::settings {
namespace {

// Must keep the order of SwitchRows, or a row would show and store another effect.
constexpr std::array<bool EffectsType::*, 9> kFields{
    &EffectsType::animateAnswer,     &EffectsType::animateQuestion, &EffectsType::animateStillButton,
    &EffectsType::questionDelay,     &EffectsType::questionWithTimer, &EffectsType::autoCheckSpelling,
    &EffectsType::showGenderIcons,   &EffectsType::repeatPronunciation, &EffectsType::showNavigationMenu};

} // namespace

std::string EffectsSettings::SummaryKey(const EffectsType& effects) {
    // Each switch counts as 0 or 1; two on gives 2, hence MEDIUM.
    const int on = effects.animateAnswer + effects.animateQuestion + effects.animateStillButton;
    return on == 3 ? "SETTINGS_EFFECTS_MAXIMUM" : on == 0 ? "SETTINGS_EFFECTS_MINIMUM" : "SETTINGS_EFFECTS_MEDIUM";
}

void EffectsSettings::Show() {
    PopupSettingsBase::Show();
    const EffectsType& effects = Profile::instance().effects;
    for (std::size_t i = 0; i < kFields.size(); ++i) SetValue(SwitchRows[i], effects.*kFields[i]);
}

void EffectsSettings::Hide() {
    PopupSettingsBase::Hide();
    Profile& profile = Profile::instance();
    for (std::size_t i = 0; i < kFields.size(); ++i) profile.effects.*kFields[i] = GetValue(SwitchRows[i]);
    profile.Save();
    OnChange.Invoke();
}

} // namespace tg::settings
