#pragma once

#include "shell/tutorial/TutorialPointer.h"

#include <string>
#include <string_view>

namespace tg {

class SceneObject;
class Tutorial;
class TutorialStep;

// The look of the shell's guided tours. Each step dims the screen except for
// a hole around the control it explains, points at that control, and explains
// it on a card with a skip button and a next or a finish button. A screen
// aims both pointers of a step at the control in its OnBeforeStep listener:
// FindPointer(HoleName) and FindPointer(PointerName).
class TutorialArt {
public:
    static constexpr const char* HoleName = "Hole";
    static constexpr const char* PointerName = "Pointer";

    struct StepSpec {
        const char* name;         // "Step1", "Step2", ...
        std::string_view textKey; // the explanation; none: the caller's text
        TutorialPointer::PointerAnimationType pointer = TutorialPointer::PointerAnimationType::Down;
        float cardY = -520; // the card's centre, from the screen's
        bool last = false;  // a finish button instead of a next one
    };

    // A tutorial over the whole parent, without steps yet.
    static Tutorial& Create(SceneObject& parent, std::string tutorialName);
    // A step after the tutorial's last one (or its first step).
    static TutorialStep& AddStep(Tutorial& tutorial, const StepSpec& spec);
    // A further lit frame or pointer of a step, for a step that explains
    // several controls at once; only the step's own hole is cut out of the
    // membrane.
    static TutorialPointer& AddHole(TutorialStep& step, const char* name);
    static TutorialPointer& AddPointer(TutorialStep& step, const char* name, TutorialPointer::PointerAnimationType type);
};

} // namespace tg
