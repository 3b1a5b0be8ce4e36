#include "platform/engine/RectTransform.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace tg {
namespace {

void Corners(const Affine2D& m, const Rect& r, Vector2 out[4]) {
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.Top()});
    out[2] = m.Apply({r.Right(), r.Top()});
    out[3] = m.Apply({r.Right(), r.y});
}

} // namespace

Rect RectTransform::ParentRect() const {
    if (const SceneObject* parent = owner_.Parent()) return parent->Transform().LocalRect();
    const Vector2 screen = Engine::Get().ScreenSize();
    return {0, 0, screen.x, screen.y};
}

Vector2 RectTransform::ParentSize() const { return ParentRect().Size(); }

RectTransform& RectTransform::SetOffsets(Vector2 offsetMin, Vector2 offsetMax) {
    sizeDelta = offsetMax - offsetMin;
    anchoredPosition = offsetMin + sizeDelta.Scale(pivot);
    return *this;
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition - sizeDelta.Scale(pivot); }
Vector2 RectTransform::OffsetMax() const { return anchoredPosition + sizeDelta.Scale(Vector2{1, 1} - pivot); }

RectTransform& RectTransform::SetSize(Vector2 size) {
    sizeDelta = size - (anchorMax - anchorMin).Scale(ParentSize());
    return *this;
}

Rect RectTransform::LocalRect() const { return LocalRectWithin(ParentRect()); }

Rect RectTransform::LocalRectWithin(const Rect& parentRect) const {
    const Vector2 size = (anchorMax - anchorMin).Scale(parentRect.Size()) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotInParent() const { return PivotWithin(ParentRect()); }

Vector2 RectTransform::PivotWithin(const Rect& parent) const {
    const Vector2 anchorLow = parent.Min() + anchorMin.Scale(parent.Size());
    const Vector2 anchorHigh = parent.Min() + anchorMax.Scale(parent.Size());
    return anchorLow + (anchorHigh - anchorLow).Scale(pivot) + anchoredPosition;
}

Affine2D RectTransform::LocalToWorld() const {
    const SceneObject* parent = owner_.Parent();
    if (!parent) return LocalToWorldWithin(ParentRect(), nullptr);
    const Affine2D parentToWorld = parent->Transform().LocalToWorld();
    return LocalToWorldWithin(ParentRect(), &parentToWorld);
}

Affine2D RectTransform::LocalToWorldWithin(const Rect& parentRect, const Affine2D* parentToWorld) const {
    Affine2D local = Affine2D::Translation(PivotWithin(parentRect));
    if (localRotation != 0) local = local * Affine2D::Rotation(localRotation);
    if (localScale != Vector2{1, 1}) local = local * Affine2D::Scaling(localScale);
    return parentToWorld ? *parentToWorld * local : local;
}

void RectTransform::WorldCorners(Vector2 out[4]) const { Corners(LocalToWorld(), LocalRect(), out); }

Rect RectTransform::WorldRect() const { return WorldBounds(LocalToWorld(), LocalRect()); }

Rect RectTransform::WorldBounds(const Affine2D& m, const Rect& r) {
    Vector2 c[4];
    Corners(m, r, c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vector2 p) const {
    const Rect r = LocalRect();
    const Vector2 local = WorldToLocal(p);
    return local.x >= r.x && local.x <= r.Right() && local.y >= r.y && local.y <= r.Top();
}

} // namespace tg
