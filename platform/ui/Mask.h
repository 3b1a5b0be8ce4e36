#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"

namespace tg {

// Clips the drawing of its object's children to the object's rect (the
// axis-aligned screen box of it, when rotated), and lets no hit outside that
// rect reach them. The object's own graphic is drawn unless showMaskGraphic is off.
class Mask : public Component, public IRaycastFilter {
public:
    bool showMaskGraphic = true;

    bool IsRaycastLocationValid(Vector2 point, const SceneObject& target) const override;
};

// Both mask kinds clip to the rectangle here.
using RectMask2D = Mask;

} // namespace tg
