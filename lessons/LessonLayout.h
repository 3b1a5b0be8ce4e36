#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tg {

class SceneObject;

// Places the parts of a lesson screen for the screen's shape: stacked while it
// is taller than wide, the word card and its help beside the answers while it
// is wider. It follows a window that is turned or resized during a run; the
// strip lays its markers out again by itself at the end of that frame.
class LessonLayout : public Component {
public:
    struct Place {
        Vector2 position, size;
        float scale = 1;
    };
    struct Arrangement {
        Place strip, card, answers, menu;
    };
    static const Arrangement Portrait, Landscape;

    Ref<SceneObject> strip, card, answers, menu;
    Ref<SceneObject> examMenu; // in the lesson menu's place

    static bool IsLandscape(Vector2 screen) { return screen.x > screen.y; }

    void Awake() override;
    void Update() override;

private:
    void Apply(bool landscape);

    bool landscape_ = false;
};

} // namespace tg
