#pragma once

#include "data/EffectsType.h"
#include "platform/core/Event.h"
#include "settings/PopupSettings.h"

#include <array>
#include <string>
#include <string_view>

namespace tg::settings {

// The nine effect switches, each row its own switch; stored, saved and
// announced when the popup hides. A switch without a row is stored as off.
class EffectsSettings : public PopupSettings<EffectsSettings> {
public:
    // The rows, named after the switches of the same names (first letter small).
    static constexpr std::array<std::string_view, 9> SwitchRows{
        "AnimateAnswer",     "AnimateQuestion",   "AnimateStillButton",  "QuestionDelay",      "QuestionWithTimer",
        "AutoCheckSpelling", "ShowGenderIcons",   "RepeatPronunciation", "ShowNavigationMenu"};

    Event<> OnChange;

    EffectsSettings() { isMultipleAllowed = true; }

    // By the three animation switches: all on MAXIMUM, none MINIMUM, else MEDIUM.
    static std::string SummaryKey(const EffectsType& effects);

    void Show() override;
    void Hide() override;
};

} // namespace tg::settings
