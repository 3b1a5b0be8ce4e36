#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Ref.h"

namespace tg {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;      // scene space
    Vector2 pressPosition; // where the pointer went down
    Vector2 delta;         // movement since the last event
    float scrollDelta = 0;
    Ref<SceneObject> pressTarget; // raycast target under the press
    bool dragging = false;
};

// Components that take part in hit tests. A raycast target receives pointer
// events when it is the topmost one under the pointer.
class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;
    virtual bool IsRaycastTarget() const = 0;
};

// A filter on an object decides, for itself and its subtree, whether a point may
// hit it (a canvas group that blocks raycasts, a membrane's hole). Returning false
// lets the pointer pass through to what lies below.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 point, const SceneObject& target) const = 0;
};

// Handlers, found on the hit target or its nearest ancestor that has one.
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };

} // namespace tg
