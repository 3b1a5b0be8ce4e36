#pragma once

#include "shell/screen/ScreenOrientation.h"

#include <array>
#include <functional>

namespace tg {

// The screen as a phone's: on the desktop the window stands for it, taller
// than wide when held upright and swapped to wider than tall when turned. It
// has no rotation sensor, so automatic rotation only records what it allows.
class Screen {
public:
    static Screen& Get();

    // The last orientation set while the window has its shape; else the one the
    // shape tells (Portrait or LandscapeLeft), as after the user resized the
    // window or when it refused to turn.
    ScreenOrientation Orientation() const;
    // The four orientations turn the window (width and height swapped) when its
    // shape differs; AutoRotation holds the current orientation.
    void SetOrientation(ScreenOrientation orientation);

    // Automatic rotation to each of the four orientations.
    bool AutorotateTo(ScreenOrientation orientation) const;
    void SetAutorotateTo(ScreenOrientation orientation, bool allowed);

    // The device's own rotation lock setting; off unless the application turns
    // it on.
    bool IsDeviceAutoRotationOn() const { return deviceAutoRotation_; }
    void SetDeviceAutoRotation(bool on) { deviceAutoRotation_ = on; }

    // The application's hook that resizes its window or offscreen output and
    // then updates the engine's screen size. Without one only the engine's
    // screen size changes.
    void SetWindowResizer(std::function<void(int width, int height)> resize) { resize_ = std::move(resize); }

    // Back to the start state, the hook included (tests).
    void Reset() { *this = Screen(); }

private:
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    std::array<bool, 4> autorotate_{true, true, true, true};
    bool deviceAutoRotation_ = false;
    std::function<void(int, int)> resize_;
};

} // namespace tg
