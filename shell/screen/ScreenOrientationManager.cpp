#include "shell/screen/ScreenOrientationManager.h"

#include "data/Profile.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "shell/screen/Screen.h"

#include <string>

namespace tg {
namespace {
using Setting = Profile::ScreenOrientationType;
} // namespace

void ScreenOrientationManager::Awake() {
    DontDestroyOnLoad(Owner());
    StartTask(SetOrientation(Profile::instance().lastScreenOrientation, [this] {
        UpdateScreenOrientation();
        isReady = true;
    }));
}

Task ScreenOrientationManager::SetOrientation(int orientation, std::function<void()> action) {
    if (orientation >= static_cast<int>(ScreenOrientation::Portrait) &&
        orientation <= static_cast<int>(ScreenOrientation::LandscapeRight)) {
        const auto target = static_cast<ScreenOrientation>(orientation);
        Screen::Get().SetOrientation(target);
        // A window that cannot be resized never reports it.
        const double deadline = Time::realtimeSinceStartup() + StartUpWaitSeconds;
        do {
            co_await Wait::EndOfFrame();
        } while (Screen::Get().Orientation() != target && Time::realtimeSinceStartup() < deadline);
        if (Screen::Get().Orientation() != target)
            Log::Warning("ScreenOrientationManager:SetOrientation() the screen did not turn to orientation " +
                         std::to_string(orientation));
    }
    action();
}

void ScreenOrientationManager::Update() {
    const ScreenOrientation now = Screen::Get().Orientation();
    if (now == lastScreenOrientation) return;
    lastScreenOrientation = now;
    Profile& profile = Profile::instance();
    profile.lastScreenOrientation = static_cast<int>(now);
    profile.Save();
}

void ScreenOrientationManager::OnApplicationFocus(bool focused) {
    if (focused && isReady) UpdateScreenOrientation();
}

void ScreenOrientationManager::UpdateScreenOrientation() {
    Screen& screen = Screen::Get();
    if (IsPortraitOrientation() && !IsPortrateOrienatationAllowed()) screen.SetOrientation(ScreenOrientation::LandscapeLeft);
    if (IsLandscapeOrientation() && !IsLandscapeOrientationAllowed()) screen.SetOrientation(ScreenOrientation::Portrait);
    for (const auto o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                         ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
        screen.SetAutorotateTo(o, false);
    if (IsDeviceAutoRotationOn()) {
        const bool portrait = IsPortrateOrienatationAllowed(), landscape = IsLandscapeOrientationAllowed();
        screen.SetAutorotateTo(ScreenOrientation::Portrait, portrait);
        screen.SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, portrait);
        screen.SetAutorotateTo(ScreenOrientation::LandscapeLeft, landscape);
        screen.SetAutorotateTo(ScreenOrientation::LandscapeRight, landscape);
    }
    // With every automatic rotation off this holds the orientation.
    screen.SetOrientation(ScreenOrientation::AutoRotation);
}

bool ScreenOrientationManager::IsPortraitOrientation() { return IsPortrait(Screen::Get().Orientation()); }

bool ScreenOrientationManager::IsPortrateOrienatationAllowed() {
    const Setting setting = Profile::instance().screenOrientation;
    return setting == Setting::Portrait || setting == Setting::Portland;
}

bool ScreenOrientationManager::IsLandscapeOrientation() { return IsLandscape(Screen::Get().Orientation()); }

bool ScreenOrientationManager::IsLandscapeOrientationAllowed() {
    const Setting setting = Profile::instance().screenOrientation;
    return setting == Setting::Landscape || setting == Setting::Portland;
}

bool ScreenOrientationManager::IsDeviceAutoRotationOn() { return Screen::Get().IsDeviceAutoRotationOn(); }

} // namespace tg
