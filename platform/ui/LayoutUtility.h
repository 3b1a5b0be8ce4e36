#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/ILayoutElement.h"

namespace tg {

class RectTransform;
class SceneObject;

// Reads of layout elements and writes of rects shared by the layout controllers.
class LayoutUtility {
public:
    static float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
    static float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

    // The object's layout elements combined along an axis (unset values are 0;
    // preferred is at least min).
    static LayoutSizes Sizes(const SceneObject& object, int axis);
    // Left out of its parent's layout group (an enabled LayoutElement says so).
    static bool IgnoresLayout(const SceneObject& object);
    // Sets the rect's size along an axis, keeping its anchors.
    static void SetSizeAlongAxis(RectTransform& rect, int axis, float size);
};

} // namespace tg
