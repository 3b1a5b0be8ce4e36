#pragma once

#include "platform/core/Geometry.h"

namespace tg {

// The colours of the shell's own screens and dialogs, by day and by night.
struct FramePalette {
    Color backdrop; // the dimmed screen behind a dialog
    Color paper;    // full-screen backgrounds
    Color card;     // dialog panels
    Color shadow;
    Color ink;      // titles and body text
    Color mutedInk; // secondary text
    Color accent;   // the main action
    Color onAccent; // text on the accent
    Color quiet;    // tracks, secondary buttons

    static const FramePalette& Day();
    static const FramePalette& Night();
    // By the learner's night-mode setting.
    static const FramePalette& Get();
};

} // namespace tg
