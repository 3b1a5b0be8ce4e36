#include "platform/engine/TransformTween.h"

#include "platform/engine/RectTransform.h"

namespace tg {

// The tween never calls its getter or setter once its target reads absent, so
// the rectangle, which lives as long as the target, is held by reference.

TweenHandle TransformTween::ScaleOf(Ref<Object> target, RectTransform& rect, Vector2 end, float duration) {
    return Tween::To<Vector2>(
        std::move(target), [&rect] { return rect.localScale; }, [&rect](Vector2 v) { rect.localScale = v; }, end,
        duration);
}

TweenHandle TransformTween::AnchoredMoveOf(Ref<Object> target, RectTransform& rect, Vector2 end, float duration) {
    return Tween::To<Vector2>(
        std::move(target), [&rect] { return rect.anchoredPosition; },
        [&rect](Vector2 p) { rect.anchoredPosition = p; }, end, duration);
}

TweenHandle TransformTween::AnchoredMoveXOf(Ref<Object> target, RectTransform& rect, float end, float duration) {
    return Tween::To<float>(
        std::move(target), [&rect] { return rect.anchoredPosition.x; },
        [&rect](float x) { rect.anchoredPosition.x = x; }, end, duration);
}

TweenHandle TransformTween::AnchoredMoveYOf(Ref<Object> target, RectTransform& rect, float end, float duration) {
    return Tween::To<float>(
        std::move(target), [&rect] { return rect.anchoredPosition.y; },
        [&rect](float y) { rect.anchoredPosition.y = y; }, end, duration);
}

TweenHandle TransformTween::RotateOf(Ref<Object> target, RectTransform& rect, float end, float duration) {
    return Tween::To<float>(
        std::move(target), [&rect] { return rect.localRotation; }, [&rect](float d) { rect.localRotation = d; }, end,
        duration);
}

} // namespace tg
