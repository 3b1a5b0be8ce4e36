#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

namespace tg {

class RectTransform;

// Tweens of the values of a scene object's rectangle. Each belongs to the
// object or component passed in, whose rectangle it moves, and ends with it.
class TransformTween {
public:
    template <class T> static TweenHandle Scale(T& target, Vector2 end, float duration) {
        return ScaleOf(target, target.Transform(), end, duration);
    }
    template <class T> static TweenHandle AnchoredMove(T& target, Vector2 end, float duration) {
        return AnchoredMoveOf(target, target.Transform(), end, duration);
    }
    template <class T> static TweenHandle AnchoredMoveX(T& target, float end, float duration) {
        return AnchoredMoveXOf(target, target.Transform(), end, duration);
    }
    template <class T> static TweenHandle AnchoredMoveY(T& target, float end, float duration) {
        return AnchoredMoveYOf(target, target.Transform(), end, duration);
    }
    // In degrees, counter-clockwise.
    template <class T> static TweenHandle Rotate(T& target, float end, float duration) {
        return RotateOf(target, target.Transform(), end, duration);
    }

private:
    static TweenHandle ScaleOf(Ref<Object> target, RectTransform& rect, Vector2 end, float duration);
    static TweenHandle AnchoredMoveOf(Ref<Object> target, RectTransform& rect, Vector2 end, float duration);
    static TweenHandle AnchoredMoveXOf(Ref<Object> target, RectTransform& rect, float end, float duration);
    static TweenHandle AnchoredMoveYOf(Ref<Object> target, RectTransform& rect, float end, float duration);
    static TweenHandle RotateOf(Ref<Object> target, RectTransform& rect, float end, float duration);
};

} // namespace tg
