#pragma once

#include "tools/common/WavFile.h"

namespace tg {

// Makes a spoken clip ready to play: the silence before and after the words
// cut to a short margin, the ends faded so they start and stop without a
// click, the peak brought to one level for every clip.
class ClipPolish {
public:
    // False, and the clip unchanged, when it holds no sound at all.
    static bool Apply(WavFile& clip);
};

} // namespace tg
