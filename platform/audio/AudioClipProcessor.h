#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>

namespace tg {

// Changes the playback rate and the tone of a clip ahead of playing it, with
// SoundTouch. A rate plays the clip faster or slower as a turntable would, tone
// included; a pitch factor then shifts only the tone. Rate r with pitch 1 / r
// gives speech at r times its speed in its own voice.
class AudioClipProcessor {
public:
    // A new clip of the same frequency and channels, about LengthSamples() / rate
    // frames long; the clip itself when both factors are 1. Null and an error
    // line for a factor that is not a positive number.
    static std::shared_ptr<const AudioClip> Process(const std::shared_ptr<const AudioClip>& clip, double rate,
                                                    double pitch);
};

} // namespace tg
