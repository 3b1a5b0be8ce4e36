#pragma once

#include "platform/engine/Template.h"

namespace tg {

class Scene;

// What the main scenes carry for testers and makers: the hidden developer
// panel and the store-screenshot keys with their staging panel.
class DeveloperTools {
public:
    static void AddTo(Scene& scene);
    static Template ScreenshotSettingsPopup();
};

} // namespace tg
