#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"

namespace tg {

// The root of a user interface. Its children lay out in reference units: the
// screen is matched to 1080 x 1920 (1920 x 1080 when landscape), width and
// height weighing half each, and the root is sized to the screen divided by
// that scale and scaled back up by it.
class Canvas : public Component {
public:
    static constexpr Vector2 ReferencePortrait{1080, 1920};

    // The scale for a screen size.
    static float ScaleFor(Vector2 screen);

    // Draw and hit order between canvases, higher on top.
    void SetSortingOrder(int order);
    int SortingOrder() const;
    float ScaleFactor() const { return scale_; }

    // Sizes the root to the current screen; the layout step calls it each frame.
    // A canvas below the root leaves its rect alone.
    void ApplyScale();

    void Awake() override { ApplyScale(); }

private:
    float scale_ = 1;
};

} // namespace tg
