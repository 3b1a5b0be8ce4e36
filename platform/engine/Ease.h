#pragma once

#include <functional>

namespace tg {

// The usual easing curves (Robert Penner's equations). Back overshoots by
// 1.70158; Elastic uses the classic periods 0.3 (in, out) and 0.45 (in-out).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
using EaseFunction = std::function<float(float)>;

// Eased progress for t in 0..1 (t is clamped). Elastic and Back leave 0..1 on the way.
float Evaluate(Ease ease, float t);

} // namespace tg
