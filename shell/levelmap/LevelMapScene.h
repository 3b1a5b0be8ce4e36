#pragma once

#include "platform/engine/Template.h"

namespace tg {

class Scene;

// The scene "LevelMap": the header, the rows of the map's skill in a scroll
// view with its scroll bar and level bubble, the toolbar, the drawer, the
// tutorials and the popup layer.
class LevelMapScene {
public:
    static void Build(Scene& scene);
    // The tour of the toolbar's reminder switch, which the home screen shows too.
    static Template NotificationsTutorial();
};

} // namespace tg
