/*
 * Polls the function keys in debug builds and turns a press into a developer action. F5 and a
 * language choice end in the same scene reload, so the scene comes up with whatever the profile
 * and dictionary hold by then. F12 works out a path, makes its folder and lets the renderer write
 * the image. The popups need the layer and their prefabs; without them their keys do nothing.
 */
#include "settings/developer/ScreenshotManager.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "platform/core/Build.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "settings/LanguageSettings.h"
#include "settings/developer/ScreenshotSettings.h"

#include <cmath>

namespace tg {

void ScreenshotManager::Update() {
    if (!Build::IsDebug()) return;
    if (Input::GetKeyDown(Key::F5)) ReloadScene();
    if (Input::GetKeyDown(Key::F6)) ShowLanguagePopup();
    if (Input::GetKeyDown(Key::F7) && popupLayer && screenshotPrefab)
        ScreenshotSettings::CreateInstance(screenshotPrefab, *popupLayer).Show();
    if (Input::GetKeyDown(Key::F12)) TakeScreenshot();
}

void ScreenshotManager::ShowLanguagePopup() {
    if (!popupLayer || !languagePrefab) return;
    auto& popup = settings::LanguageSettings::CreateInstance(languagePrefab, *popupLayer);
    // Once per popup, however often the key is pressed.
    if (!languageHandlerAdded_) {
        languageHandlerAdded_ = true;
        // The new language is read from the profile, not passed by the event. Profile and
        // dictionary are switched before the reload, so the scene loads with both in place. The
        // lambda captures nothing and so does not depend on this component's lifetime.
        popup.OnChange.Add([] {
            Profile& profile = Profile::instance();
            Profile::ChangeInterfaceLanguage(Dictionary::LanguageToCode(profile.language));
            Dictionary::instance().SetLanguage(profile.dictionaryVersion, profile.course, profile.language, "");
            ReloadScene();
        });
    }
    popup.Show();
}

// Directly, without the loading screen.
void ScreenshotManager::ReloadScene() {
    SceneManager& scenes = SceneManager::Get();
    scenes.LoadScene(scenes.ActiveScene().Name());
}

std::filesystem::path ScreenshotManager::ScreenshotPath() {
    const Vector2 screen = Engine::Get().ScreenSize();
    // A scene Main at 1079.6 x 2400 and 14:05:09 gives Main_1080x2400_14-05-09.png. Hyphens
    // replace the colons that Windows refuses in file names. Two shots within one second get the
    // same name.
    const std::string name =
        Format::Str("{0}_{1}x{2}_{3}.png", SceneManager::Get().ActiveScene().Name(), std::lround(screen.x),
                    std::lround(screen.y), Format::Date(Clock::LocalTicks(), "HH-mm-ss"));
    const std::string language = Dictionary::LanguageToCode(Profile::instance().language);
    // Only the text of the path is folded: /app/data/../Screenshots/en becomes /app/Screenshots/en
    // without a look at the disk.
    return (DataFolder::Path() / ".." / "Screenshots" / language).lexically_normal() / name;
}

bool ScreenshotManager::TakeScreenshot() {
    Renderer* renderer = UiSystem::Get().GetRenderer();
    if (!renderer) {
        Log::Error("ScreenShotManager:TakeScreenshot - there is no screen to read");
        return false;
    }
    const std::filesystem::path path = ScreenshotPath();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // A folder that already exists is no error. If making it fails, the || skips the save.
    if (error || !renderer->SaveScreenshot(path.string())) {
        Log::Error("ScreenShotManager:TakeScreenshot - cannot write " + path.string());
        return false;
    }
    Log::Info("Screenshot saved " + path.filename().string());
    return true;
}

} // namespace tg
