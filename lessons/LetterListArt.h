#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Template.h"
#include "shell/frame/FramePalette.h"

namespace tg {

class LetterList;
class SceneObject;

// The look of the tile board: keycap tiles on a soft base that turn green or
// red, outlined empty frames, and below them the shrinking bar of the
// automatic check with its cancel button, or the check button.
class LetterListArt {
public:
    static constexpr Vector2 FrameSize{68, 92};
    static constexpr Vector2 TileSize{88, 100};

    // The board in the place of the answer cards, under `screen`.
    static LetterList& Build(SceneObject& screen, const FramePalette& palette, Color skill, Color right, Color wrong);
    static Template Frame(FramePalette palette, Color right, Color wrong);
    static Template Tile(FramePalette palette, Color right, Color wrong);
};

} // namespace tg
