#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/Sprite.h"

namespace tg {

// Draws a sprite, tinted by its colour, over its rect (rotated and scaled with
// it). Without a sprite it is a plain colour rectangle.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin: horizontal Left 0, Right 1; vertical Bottom 0, Top 1;
    // radial Bottom 0, Right 1, Top 2, Left 3.
    enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    // Simple and filled images keep the sprite's aspect ratio inside the rect.
    bool preserveAspect = false;
    // A simple image leaves the rect of this object, while it is active,
    // undrawn: the hole of a dimming overlay.
    Ref<SceneObject> cutOut;

    void Draw(DrawList& list, float alpha, const Placement& at) override;
    // Preferred: the sprite's size; a sliced one its borders.
    LayoutSizes LayoutSizesAlong(int axis) override;

private:
    struct Mesh;
    void DrawSimple(Mesh& mesh, const Rect& rect) const;
    // The cut-out's bounds in this image's rect space, or an empty rect.
    Rect CutOutRect() const;
    void DrawSliced(Mesh& mesh, const Rect& rect) const;
    void DrawFilled(Mesh& mesh, const Rect& rect) const;
    Rect AspectRect(const Rect& rect) const;
};

} // namespace tg
