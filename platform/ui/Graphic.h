#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"

namespace tg {

class DrawList;

// A drawn widget. It takes hits inside its rect while raycastTarget is set.
class Graphic : public Component, public IRaycastTarget {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies color; a Selectable's colour transition sets it.
    Color tint = Color::White();

    bool IsRaycastTarget() const override { return raycastTarget; }

    // Where the widget lies this frame, as the walk that draws it found it.
    struct Placement {
        Rect rect;        // Transform().LocalRect()
        Affine2D toWorld; // Transform().LocalToWorld()
    };

    // Adds the widget's triangles; alpha is that of the enclosing canvas groups.
    virtual void Draw(DrawList& list, float alpha, const Placement& at) = 0;

protected:
    // color and tint, with the groups' alpha.
    Color DrawColor(float alpha) const {
        const Color c = color * tint;
        return c.WithAlpha(c.a * alpha);
    }
};

} // namespace tg
