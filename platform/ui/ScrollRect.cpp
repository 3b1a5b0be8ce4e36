#include "platform/ui/ScrollRect.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tg {
namespace {

// A critically damped spring towards target, as game engines smooth-damp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// How much of an overshoot a drag shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

} // namespace

RectTransform* ScrollRect::Content() const { return content ? &content->Transform() : nullptr; }

RectTransform& ScrollRect::View() const { return viewport ? viewport->Transform() : Transform(); }

Vector2 ScrollRect::LocalCursor(const PointerEventData& data) const { return View().WorldToLocal(data.position); }

void ScrollRect::UpdateBounds() {
    RectTransform& view = View();
    viewBounds_ = view.LocalRect();
    RectTransform* c = Content();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    Vector2 corners[4];
    c->WorldCorners(corners);
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (Vector2 corner : corners) {
        const Vector2 p = view.WorldToLocal(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Vector2 size{maxX - minX, maxY - minY};
    Vector2 center{(minX + maxX) / 2, (minY + maxY) / 2};
    // Content smaller than the view takes the view's size, around its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = LayoutUtility::Along(viewBounds_.Size(), axis) - LayoutUtility::Along(size, axis);
        if (excess > 0) {
            LayoutUtility::Along(center, axis) -= excess * (LayoutUtility::Along(c->pivot, axis) - 0.5f);
            LayoutUtility::Along(size, axis) = LayoutUtility::Along(viewBounds_.Size(), axis);
        }
    }
    contentBounds_ = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float minContent = LayoutUtility::Along(contentBounds_.Min(), axis) + LayoutUtility::Along(delta, axis);
        const float maxContent = minContent + LayoutUtility::Along(contentBounds_.Size(), axis);
        const float minView = LayoutUtility::Along(viewBounds_.Min(), axis);
        const float maxView = minView + LayoutUtility::Along(viewBounds_.Size(), axis);
        const float minOffset = minView - minContent, maxOffset = maxView - maxContent;
        // Vertical lists line up at the top first, horizontal ones at the left.
        if (axis == 0) {
            if (minOffset < -0.001f) offset.x = minOffset;
            else if (maxOffset > 0.001f) offset.x = maxOffset;
        } else {
            if (maxOffset > 0.001f) offset.y = maxOffset;
            else if (minOffset < -0.001f) offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = Content();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    UpdateBounds();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !Content()) return;
    UpdateBounds();
    pointerStart_ = LocalCursor(data);
    contentStart_ = Content()->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !IsActiveAndEnabled() || !Content()) return;
    UpdateBounds();
    Vector2 position = contentStart_ + (LocalCursor(data) - pointerStart_);
    const Vector2 offset = CalculateOffset(position - Content()->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !Content()) return;
    UpdateBounds();
    // Wheel up shows what is above (or, scrolling sideways only, to the left).
    Vector2 delta{0, -data.scrollDelta};
    if (horizontal && !vertical) delta = {delta.y, 0};
    scrolling_ = true;
    Vector2 position = Content()->anchoredPosition + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - Content()->anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = Content();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = LayoutUtility::Along(velocity_, axis);
            float& p = LayoutUtility::Along(position, axis);
            const float off = LayoutUtility::Along(offset, axis);
            if (movementType == MovementType::Elastic && off != 0) {
                p = SmoothDamp(p, p + off, v, scrolling_ ? elasticity * 3 : elasticity, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Gliding into an edge stops there.
            const Vector2 clamp = CalculateOffset(position - c->anchoredPosition);
            position += clamp;
            if (clamp.x != 0) velocity_.x = 0;
            if (clamp.y != 0) velocity_.y = 0;
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vector2 dragVelocity = (c->anchoredPosition - prevPosition_) / dt;
        velocity_ = Lerp(velocity_, dragVelocity, std::min(dt * 10, 1.f));
    }
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition != prevPosition_) {
        onValueChanged.Invoke(NormalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

Vector2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float contentMin = LayoutUtility::Along(contentBounds_.Min(), axis);
        const float viewMin = LayoutUtility::Along(viewBounds_.Min(), axis);
        const float hidden = LayoutUtility::Along(contentBounds_.Size(), axis) - LayoutUtility::Along(viewBounds_.Size(), axis);
        LayoutUtility::Along(out, axis) = hidden <= 0.001f ? (viewMin > contentMin ? 1.f : 0.f) : (viewMin - contentMin) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalized(position.x, 0);
    SetNormalized(position.y, 1);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = Content();
    if (!c) return;
    // Sizes set by the content's layout this frame count.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
    UpdateBounds();
    const float hidden = LayoutUtility::Along(contentBounds_.Size(), axis) - LayoutUtility::Along(viewBounds_.Size(), axis);
    const float contentMin = LayoutUtility::Along(contentBounds_.Min(), axis);
    const float wantedMin = LayoutUtility::Along(viewBounds_.Min(), axis) - value * hidden;
    float& position = LayoutUtility::Along(c->anchoredPosition, axis);
    if (std::abs(wantedMin - contentMin) <= 0.01f) return;
    position += wantedMin - contentMin;
    LayoutUtility::Along(velocity_, axis) = 0;
    UpdateBounds();
}

} // namespace tg
