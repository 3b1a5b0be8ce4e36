#pragma once

#include "platform/engine/Template.h"

namespace tg {

class SceneLoader;
class SceneObject;

// The stored art of the frame's own screens, in the colours of the learner's
// day or night mode at the time the scene is built.
class FrameTemplates {
public:
    // A scene's loader with its loading screen drawn over the whole canvas: the
    // app's name, loading dots, the progress bar and a loading tip.
    static SceneLoader& AddSceneLoader(SceneObject& canvas);
    // A short message on a dark pill in the lower third; it takes no taps.
    static Template HintPopup();
    // The pause card with a button that continues.
    static Template GamePausedPopup();
};

} // namespace tg
