#pragma once

#include "platform/core/Geometry.h"

namespace tg {

class SceneObject;

// Placement of a scene object inside its parent's rectangle, in the y-up scene
// space: anchors as fractions of the parent rectangle, the pivot as a fraction of
// the own rectangle, the anchored position of the pivot relative to the anchor
// reference point, and the size delta added to the anchors' extent.
class RectTransform {
public:
    explicit RectTransform(SceneObject& owner) : owner_(owner) {}

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
    Vector2 localScale{1, 1};
    float localRotation = 0; // degrees, counter-clockwise

    // Convenience setters used by builders.
    RectTransform& SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; return *this; }
    RectTransform& Stretch() { return SetAnchors({0, 0}, {1, 1}).SetOffsets({0, 0}, {0, 0}); }
    // Offsets of the lower-left and upper-right corners from their anchors.
    RectTransform& SetOffsets(Vector2 offsetMin, Vector2 offsetMax);
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    RectTransform& SetSize(Vector2 size);

    // The own rectangle in the own space, whose origin is the pivot.
    Rect LocalRect() const;
    // Where the pivot lies in the parent's space.
    Vector2 PivotInParent() const;
    Vector2 Size() const { return LocalRect().Size(); }
    Vector2 ParentSize() const;
    // The parent's rectangle in the parent's own space; for a root, the screen.
    Rect ParentRect() const;

    // Own local space (rect coordinates relative to the pivot) to scene space.
    Affine2D LocalToWorld() const;
    Vector2 WorldPosition() const { return LocalToWorld().Apply({0, 0}); }
    // Corners of the own rectangle in scene space: bottom-left, top-left, top-right, bottom-right.
    void WorldCorners(Vector2 out[4]) const;
    // Bounding box of the world corners.
    Rect WorldRect() const;

    // LocalRect, PivotInParent and LocalToWorld for a known parent rectangle
    // (in the parent's own space, or the screen for a root) and, below a root,
    // the parent's LocalToWorld: walks down the tree pass them on instead of
    // climbing to the root for every object. The results are the same.
    Rect LocalRectWithin(const Rect& parentRect) const;
    Vector2 PivotWithin(const Rect& parentRect) const;
    Affine2D LocalToWorldWithin(const Rect& parentRect, const Affine2D* parentToWorld) const;
    // Bounding box of a rectangle mapped to scene space.
    static Rect WorldBounds(const Affine2D& toWorld, const Rect& rect);
    bool ContainsWorldPoint(Vector2 p) const;
    Vector2 WorldToLocal(Vector2 p) const { return LocalToWorld().Inverse().Apply(p); }

    SceneObject& Owner() const { return owner_; }

private:
    SceneObject& owner_;
};

} // namespace tg
