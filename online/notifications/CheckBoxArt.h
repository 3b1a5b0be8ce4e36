#pragma once

#include "platform/ui/Sprite.h"

namespace tg {

struct FramePalette;

// Check boxes drawn in code in the dialog's colours: a filled rounded square
// with a tick when on, its outline when off. 96 units square.
class CheckBoxArt {
public:
    static Sprite On(const FramePalette& palette);
    static Sprite Off(const FramePalette& palette);
};

} // namespace tg
