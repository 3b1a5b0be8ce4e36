#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Ref.h"

namespace tg {

class SceneObject;

// Scrolls a content rect inside a viewport (by default its own object) by
// dragging and the scroll wheel. After a drag the content glides on and slows
// by decelerationRate per second; past an edge it springs back (Elastic),
// stops there (Clamped) or goes on (Unrestricted). Content smaller than the
// viewport counts as the viewport's size. The content's parent is the viewport.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;      // seconds to spring back, about
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    float scrollSensitivity = 50;    // units per wheel step
    // Normalized position whenever the content moved or either rect changed.
    Event<Vector2> onValueChanged;

    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    // 0 at the left or bottom, 1 at the right or top.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(position, 1); }
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(position, 0); }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* Content() const;
    RectTransform& View() const;
    void UpdateBounds();
    // How far the content must move to be back within the edges after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    Vector2 LocalCursor(const PointerEventData& data) const;

    Rect viewBounds_, contentBounds_;
    Rect prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    Vector2 velocity_;
    Vector2 pointerStart_, contentStart_;
    bool dragging_ = false;
    bool scrolling_ = false;
    bool hasPrev_ = false;
};

} // namespace tg
