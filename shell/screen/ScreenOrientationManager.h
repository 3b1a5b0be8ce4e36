#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "shell/screen/ScreenOrientation.h"

#include <functional>

namespace tg {

// Applies the learner's orientation setting together with the device's
// rotation lock, and remembers the screen's orientation in the profile so that
// the next start opens in it. Kept across scenes; every one made stays and runs.
class ScreenOrientationManager : public Component {
public:
    // How long the start-up waits for the screen to take the remembered
    // orientation before it applies the setting anyway.
    static constexpr double StartUpWaitSeconds = 1;

    bool isReady = false; // the start-up orientation has been applied
    ScreenOrientation lastScreenOrientation = ScreenOrientation::Unknown; // as of the last frame

    // Turns the screen into an orientation the setting allows and sets the
    // automatic rotations the setting and the device's lock allow.
    static void UpdateScreenOrientation();

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    // Forces a remembered orientation (only the four real ones), waits until
    // the screen reports it or StartUpWaitSeconds have passed, then runs action.
    Task SetOrientation(int orientation, std::function<void()> action);
    static bool IsPortraitOrientation();
    static bool IsPortrateOrienatationAllowed();
    static bool IsLandscapeOrientation();
    static bool IsLandscapeOrientationAllowed();
    static bool IsDeviceAutoRotationOn();
};

} // namespace tg
