#include "shell/widgets/ParentEdge.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

namespace tg {

Vector2 ParentEdge::Outside(const RectTransform& rect, Edge edge) {
    const SceneObject* parent = rect.Owner().Parent();
    const Rect parentRect = parent ? parent->Transform().LocalRect() : Rect{};
    const Rect own = rect.LocalRect();
    const Vector2 pivot = rect.PivotInParent();
    Vector2 position = rect.anchoredPosition;
    switch (edge) {
    case Edge::Top: position.y += parentRect.Top() - (pivot.y + own.y); break;
    case Edge::Right: position.x += parentRect.Right() - (pivot.x + own.x); break;
    case Edge::Left: position.x += parentRect.x - (pivot.x + own.Right()); break;
    }
    return position;
}

} // namespace tg
