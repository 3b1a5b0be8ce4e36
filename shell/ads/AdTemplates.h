#pragma once

#include "platform/engine/Template.h"

namespace tg {
class Scene;
}

namespace tg::AdSystem {

// The art of the advertising half: the wait for a video, in the colours of the
// learner's day or night mode when it is made.
class AdTemplates {
public:
    // A card with a spinner and the searching, no-network and no-video panels.
    static Template AdLoadingScreen();
    // The program's advertising manager, made in its first scene; it keeps
    // itself across scenes, and later copies leave at once.
    static void AddAdManager(Scene& scene);
};

} // namespace tg::AdSystem
