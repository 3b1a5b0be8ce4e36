#pragma once

#include "tools/common/WavFile.h"

#include <nlohmann/json.hpp>

namespace tg {

// Renders one recipe of content/music.json: {"tempo": beats per minute,
// "loop": whether it repeats, "tracks": [{"instrument", "gain", "notes"}]}.
// A loop lasts exactly its longest track; shorter tracks repeat to fill it,
// and what rings past the end is added to the start, so the last sample runs
// on into the first without a seam. A sound that does not loop lasts until
// its last note has rung out.
class PieceRenderer {
public:
    static constexpr int kSampleRate = 44100;

    // Throws std::runtime_error for a recipe it cannot play.
    static WavFile Render(const nlohmann::json& recipe);
};

} // namespace tg
