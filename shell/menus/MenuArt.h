#pragma once

#include "platform/ui/Sprite.h"

#include <string_view>

namespace tg {

class DayNightMode;
class NavigationMenu;
class SideMenu;
class SceneObject;

// The menus every main scene adds: the side toolbar of round buttons at the
// right edge, the day and night recolouring, and the drawer with its scrim
// and this scene's menu content.
class MenuArt {
public:
    static constexpr float ToolbarWidth = 132;

    // An icon of the menus' sheet ("Menu Icons/menu_icons") by name; none
    // when it is not there. The sheet is read once per renderer.
    static Sprite Icon(std::string_view name);
    // Starts decoding that sheet ahead of the first screen that shows it.
    static void PrepareIcons();
    // A round button with an icon; the icon image is the button's child "Icon".
    static SceneObject& RoundButton(SceneObject& parent, const char* name, std::string_view icon, float size);

    static SideMenu& AddSideMenu(SceneObject& canvas, SceneObject& popupLayer, SceneObject* pauseLayer);
    // Recolours the background and the cards and labels the scene lists.
    static DayNightMode& AddDayNightMode(SceneObject& canvas);
    // The kept drawer (a root of its own) and this scene's menu in it.
    static NavigationMenu& AddNavigation(SceneObject& canvas, SceneObject& popupLayer);
};

} // namespace tg
