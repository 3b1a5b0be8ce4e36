#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

#include <functional>

namespace tg {

class CanvasGroup;
class Component;

// The entrance and exit of an answer card or tile. Entrance: after `delay`
// the card, hidden and at 0.6 of its size, shows as it grows to 1.2 in 0.25 s
// (out-sine) and settles at 1 in 0.5 s (out-back). Exit: after `delay` it
// fades out in 0.25 s (out-expo). `done` runs at the end.
struct AnswerPopIn {
    using Action = std::function<void()>;
    static TweenHandle Show(Component& card, Ref<CanvasGroup> group, float delay, Action done);
    static TweenHandle Hide(Component& card, Ref<CanvasGroup> group, float delay, Action done);
};

} // namespace tg
