#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <filesystem>
#include <string>

namespace tg {

class SceneObject;

// The store-screenshot keys of debug builds: F5 reloads the scene, F6 opens
// the interface-language popup (a choice reloads the scene in that language),
// F7 the staging panel, and F12 saves the screen as
// Screenshots/<language>/<scene>_<width>x<height>_<HH-mm-ss>.png beside the
// data folder.
class ScreenshotManager : public Component {
public:
    Ref<SceneObject> popupLayer;
    Template languagePrefab;
    Template screenshotPrefab;

    // Where F12 writes at this moment.
    static std::filesystem::path ScreenshotPath();
    // F12's work; false when there is nothing to read the screen from or the file cannot be written.
    static bool TakeScreenshot();

    void Update() override;

private:
    void ShowLanguagePopup();
    static void ReloadScene();

    bool languageHandlerAdded_ = false;
};

} // namespace tg
