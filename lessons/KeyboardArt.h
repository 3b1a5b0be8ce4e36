#pragma once

#include "platform/engine/Template.h"
#include "shell/frame/FramePalette.h"

namespace tg {

// The on-screen keyboard's template: the Latin, Cyrillic and Korean rows of
// all eight locales, the special characters in panels over their base
// letters, and a row with the dynamic key, the space bar and backspace.
class KeyboardArt {
public:
    static Template Keyboard(FramePalette palette);
};

} // namespace tg
