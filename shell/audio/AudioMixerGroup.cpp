#include "shell/audio/AudioMixerGroup.h"

#include <cmath>

namespace tg {

bool AudioMixerGroup::SetFloat(std::string_view parameter, float value) {
    if (parameter != PitchBendParameter || !std::isfinite(value) || value <= 0) return false;
    pitchBend_ = value;
    return true;
}

bool AudioMixerGroup::GetFloat(std::string_view parameter, float& value) const {
    if (parameter != PitchBendParameter) return false;
    value = pitchBend_;
    return true;
}

} // namespace tg
