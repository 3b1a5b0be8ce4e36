#pragma once

#include "platform/core/Geometry.h"

namespace tg {

class RectTransform;

// Where a card goes to leave its parent's rectangle: the anchored position
// that puts it just outside one edge, the rest of its placement kept.
struct ParentEdge {
    enum class Edge { Top, Right, Left };
    static Vector2 Outside(const RectTransform& rect, Edge edge);
};

} // namespace tg
