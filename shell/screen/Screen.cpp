#include "shell/screen/Screen.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <string>

namespace tg {
namespace {

bool WindowIsPortrait() {
    const Vector2 size = Engine::Get().ScreenSize();
    return size.y >= size.x;
}

int Index(ScreenOrientation o) { return static_cast<int>(o) - static_cast<int>(ScreenOrientation::Portrait); }

bool IsOneOfFour(ScreenOrientation o) { return IsPortrait(o) || IsLandscape(o); }

} // namespace

Screen& Screen::Get() {
    static Screen screen;
    return screen;
}

ScreenOrientation Screen::Orientation() const {
    const bool portrait = WindowIsPortrait();
    if (IsPortrait(orientation_) == portrait) return orientation_;
    return portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (orientation == ScreenOrientation::AutoRotation) {
        orientation_ = Orientation();
        return;
    }
    if (!IsOneOfFour(orientation)) {
        Log::Warning("Screen:SetOrientation() orientation " + std::to_string(static_cast<int>(orientation)) +
                     " cannot be set");
        return;
    }
    orientation_ = orientation;
    if (IsPortrait(orientation) == WindowIsPortrait()) return;
    const Vector2 size = Engine::Get().ScreenSize();
    const int width = static_cast<int>(size.y), height = static_cast<int>(size.x);
    if (resize_)
        resize_(width, height);
    else
        Engine::Get().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

bool Screen::AutorotateTo(ScreenOrientation orientation) const {
    return IsOneOfFour(orientation) && autorotate_[Index(orientation)];
}

void Screen::SetAutorotateTo(ScreenOrientation orientation, bool allowed) {
    if (IsOneOfFour(orientation)) autorotate_[Index(orientation)] = allowed;
}

} // namespace tg
