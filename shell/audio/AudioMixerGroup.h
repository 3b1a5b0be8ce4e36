#pragma once

#include <string_view>

namespace tg {

// A mixer group that a channel can be routed through. It exposes one float
// parameter, "pitchBend": the factor by which it shifts the tone of what plays
// through it, leaving the speed alone.
class AudioMixerGroup {
public:
    static constexpr std::string_view PitchBendParameter = "pitchBend";

    // False, with nothing changed, for a name the group does not expose or a
    // bend that is not a positive number.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    float PitchBend() const { return pitchBend_; }

private:
    float pitchBend_ = 1;
};

} // namespace tg
