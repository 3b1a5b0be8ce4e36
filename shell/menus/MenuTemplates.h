#pragma once

#include "platform/engine/Template.h"

namespace tg {

class SceneObject;
class UserMenu;

// The art of the top bar and the reward dialog, in the colours of the
// learner's day or night mode when they are made.
class MenuTemplates {
public:
    static constexpr float BarHeight = 200;

    // The strip along the top of the canvas: the back button (child "Back")
    // or the menu button, the title, and the round offline, energy and coin
    // counters with their unlimited markers.
    static UserMenu& AddUserMenu(SceneObject& canvas);
    // A card with the reward, the "×2" offer for a video and the collect button.
    static Template RewardPopup();
};

} // namespace tg
