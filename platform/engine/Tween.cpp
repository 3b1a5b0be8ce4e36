#include "platform/engine/Tween.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Guard.h"
#include "platform/engine/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace tg {
namespace {

constexpr double kToTheEnd = std::numeric_limits<double>::infinity();

// A decaying wave: towards the punch on its positive half, back by `elasticity` on the other.
float Wave(float t, int vibrato, float elasticity) {
    t = std::clamp(t, 0.f, 1.f);
    float s = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
    if (s < 0) s *= elasticity;
    return s * (1 - t);
}

float Draw(float strength) { return strength * (Random::Value() * 2 - 1); }
Vector2 Draw(Vector2 strength) {
    const float x = Draw(strength.x);
    return {x, Draw(strength.y)};
}

// Offsets of a shake, from zero through `count` random points of fading strength back to zero.
template <typename T>
std::vector<T> ShakePoints(T strength, int count) {
    std::vector<T> points(static_cast<std::size_t>(count) + 2, T{});
    for (int i = 1; i <= count; ++i)
        points[i] = Draw(strength) * (1 - static_cast<float>(i - 1) / static_cast<float>(count));
    return points;
}

template <typename T>
T Along(const std::vector<T>& points, float t) {
    const float x = std::clamp(t, 0.f, 1.f) * static_cast<float>(points.size() - 1);
    const std::size_t i = std::min(static_cast<std::size_t>(x), points.size() - 2);
    return Lerp(points[i], points[i + 1], x - static_cast<float>(i));
}

} // namespace

Tween::Tween(Ref<Object> target, float duration)
    : duration_(std::max(0.f, duration)), target_(std::move(target)), hasTarget_(static_cast<bool>(target_)) {}

TweenHandle Tween::Make(Ref<Object> target, float duration, std::function<void(bool)> capture,
                        std::function<void(float, int)> apply) {
    TweenHandle tween(new Tween(std::move(target), duration));
    tween->capture_ = std::move(capture);
    tween->apply_ = std::move(apply);
    TweenManager::Get().Add(tween);
    return tween;
}

template <typename T>
TweenHandle Tween::Around(Ref<Object> target, Getter<T> getter, Setter<T> setter, float duration,
                          std::function<T(float)> offset) {
    struct Track {
        std::function<T()> get;
        std::function<void(T)> set;
        std::function<T(float)> offset;
        T start{};
    };
    auto track = std::make_shared<Track>(Track{std::move(getter), std::move(setter), std::move(offset)});
    TweenHandle tween = Make(
        std::move(target), duration, [track](bool) { track->start = track->get(); },
        [track](float eased, int) { track->set(track->start + track->offset(eased)); });
    tween->ease_ = Ease::Linear;
    return tween;
}

TweenHandle Tween::Punch(Ref<Object> target, Getter<Vector2> getter, Setter<Vector2> setter, Vector2 punch,
                         float duration, int vibrato, float elasticity) {
    vibrato = std::max(1, vibrato);
    return Around<Vector2>(std::move(target), std::move(getter), std::move(setter), duration,
                           [=](float t) { return punch * Wave(t, vibrato, elasticity); });
}

TweenHandle Tween::Punch(Ref<Object> target, Getter<float> getter, Setter<float> setter, float punch,
                         float duration, int vibrato, float elasticity) {
    vibrato = std::max(1, vibrato);
    return Around<float>(std::move(target), std::move(getter), std::move(setter), duration,
                         [=](float t) { return punch * Wave(t, vibrato, elasticity); });
}

TweenHandle Tween::Shake(Ref<Object> target, Getter<Vector2> getter, Setter<Vector2> setter, Vector2 strength,
                         float duration, int vibrato) {
    auto points = ShakePoints(strength, std::max(1, vibrato));
    return Around<Vector2>(std::move(target), std::move(getter), std::move(setter), duration,
                           [points = std::move(points)](float t) { return Along(points, t); });
}

TweenHandle Tween::Shake(Ref<Object> target, Getter<float> getter, Setter<float> setter, float strength,
                         float duration, int vibrato) {
    auto points = ShakePoints(strength, std::max(1, vibrato));
    return Around<float>(std::move(target), std::move(getter), std::move(setter), duration,
                         [points = std::move(points)](float t) { return Along(points, t); });
}

TweenHandle Tween::Jump(Ref<Object> target, Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end,
                        float height, int jumps, float duration) {
    struct Track {
        std::function<Vector2()> get;
        std::function<void(Vector2)> set;
        Vector2 start, end;
    };
    auto track = std::make_shared<Track>(Track{std::move(getter), std::move(setter), end, end});
    const float hops = static_cast<float>(std::max(1, jumps));
    TweenHandle tween = Make(
        std::move(target), duration,
        [track](bool relative) {
            track->start = track->get();
            if (relative) track->end = track->start + track->end;
        },
        [track, hops, height](float eased, int increments) {
            // Each hop is a parabola over its share of the way.
            const float t = std::clamp(eased, 0.f, 1.f) * hops;
            const float u = t - std::floor(t);
            const Vector2 along = Lerp(track->start, track->end, eased + increments);
            track->set({along.x, along.y + height * 4 * u * (1 - u)});
        });
    tween->ease_ = Ease::Linear;
    return tween;
}

Color Tween::Offset(const Color& value, const Color& by) {
    return {value.r + by.r, value.g + by.g, value.b + by.b, value.a + by.a};
}

TweenHandle Tween::SetEase(Ease ease) {
    ease_ = ease;
    customEase_ = nullptr;
    return shared_from_this();
}

TweenHandle Tween::SetEase(EaseFunction curve) {
    customEase_ = std::move(curve);
    return shared_from_this();
}

TweenHandle Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return shared_from_this();
}

TweenHandle Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
    return shared_from_this();
}

TweenHandle Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return shared_from_this();
}

TweenHandle Tween::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}

TweenHandle Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

TweenHandle Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

TweenHandle Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return shared_from_this();
}

TweenHandle Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

TweenHandle Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

bool Tween::Controllable(const char* method) {
    if (nested_) {
        Log::Warning(std::string("Tween:") + method + "() a tween inside a sequence is controlled through the sequence");
        return false;
    }
    if (!killed_ && TargetLost()) End(false);
    return !killed_;
}

void Tween::Play() {
    if (Controllable("Play")) playing_ = true;
}

void Tween::Pause() {
    if (Controllable("Pause")) playing_ = false;
}

void Tween::Restart() {
    if (!Controllable("Restart")) return;
    ++version_;
    if (started_) Rewind(0);
    delayElapsed_ = 0;
    finishNow_ = false;
    playing_ = true;
}

void Tween::Complete() {
    if (!Controllable("Complete") || completed_) return;
    if (!started_) {
        const auto version = version_;
        Start();
        if (version != version_) return;
    }
    finishNow_ = loops_ < 0;
    Advance(kToTheEnd);
}

void Tween::Kill(bool complete) {
    if (!Controllable("Kill")) return;
    if (complete && !completed_) {
        Complete();
        if (killed_) return;
    }
    End(true);
}

float Tween::Elapsed(bool includeLoops) const {
    return static_cast<float>(includeLoops ? Position() : local_);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

void Tween::Apply(double eased, int increments) {
    if (apply_) apply_(static_cast<float>(eased), increments);
}

void Tween::End(bool notify) {
    if (killed_) return;
    killed_ = true;
    ++version_;
    if (notify) Call(onKill_, "Tween:OnKill()");
}

void Tween::Call(const Callback& callback, std::string_view where) {
    if (callback) Guarded([where] { return where; }, callback);
}

void Tween::Start() {
    started_ = true;
    if (capture_) capture_(relative_);
    Call(onStart_, "Tween:OnStart()");
}

void Tween::Step(float deltaTime) {
    if (delayElapsed_ < delay_) {
        delayElapsed_ += deltaTime;
        if (delayElapsed_ < delay_) return;
        deltaTime = delayElapsed_ - delay_;
    }
    if (!started_) {
        const auto version = version_;
        Start();
        if (version != version_) return;
    }
    Advance(deltaTime);
}

void Tween::Advance(double seconds) {
    if (completed_ || killed_) return;
    const auto version = version_;
    local_ += seconds;
    for (;;) {
        if (loopPending_) {
            loopPending_ = false;
            BeginLoop();
            if (version != version_) return;
        }
        if (local_ < duration_) {
            Render(loop_, local_);
            break;
        }
        const double over = local_ - duration_;
        local_ = duration_;
        Render(loop_, local_);
        if (finishNow_ || (loops_ >= 0 && loop_ + 1 >= loops_)) {
            Call(onUpdate_, "Tween:OnUpdate()");
            if (version != version_) return;
            Call(onStepComplete_, "Tween:OnStepComplete()");
            if (version != version_) return;
            Finish();
            return;
        }
        Call(onStepComplete_, "Tween:OnStepComplete()");
        if (version != version_) return;
        ++loop_;
        local_ = duration_ > 0 ? over : 0;
        loopPending_ = true;
        // Exactly on a loop end the finished loop stays shown until time moves
        // on; an endless tween of no length does one loop per update.
        if (local_ <= 0 && (duration_ > 0 || loops_ < 0)) break;
    }
    Call(onUpdate_, "Tween:OnUpdate()");
}

void Tween::Rewind(double position) {
    completed_ = false;
    loopPending_ = false;
    loop_ = 0;
    local_ = 0;
    if (duration_ > 0) {
        loop_ = static_cast<int>(position / duration_);
        if (loops_ >= 0) loop_ = std::min(loop_, loops_ - 1);
        local_ = std::min<double>(position - loop_ * static_cast<double>(duration_), duration_);
    }
    Render(loop_, local_);
}

void Tween::Render(int loop, double local) {
    if (TargetLost()) return;
    // Progress stays in double when linear, so that sequences land on their entries' times.
    double t = duration_ > 0 ? local / duration_ : 1;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    const double eased = customEase_          ? customEase_(static_cast<float>(t))
                         : ease_ == Ease::Linear ? t
                                                 : Evaluate(ease_, static_cast<float>(t));
    Apply(eased, loopType_ == LoopType::Incremental ? loop : 0);
}

void Tween::Finish() {
    completed_ = true;
    const auto version = version_;
    Call(onComplete_, "Tween:OnComplete()");
    // Inside a sequence the tween may play again; a callback may also have restarted it.
    if (nested_ || version != version_) return;
    End(true);
}

void Tween::SeekForward(double time) {
    if (killed_ || TargetLost()) return;
    const double position = time - delay_;
    if (!started_) {
        if (position < 0) return;
        const auto version = version_;
        Start();
        if (version != version_) return;
    }
    if (time >= Span())
        Advance(kToTheEnd);
    else
        Advance(std::max(0.0, position - Position()));
}

void Tween::SeekBack(double time) {
    if (killed_ || TargetLost() || !started_) return;
    const double position = std::clamp(time - delay_, 0.0, Total());
    if (completed_ && position >= Total()) return;
    Rewind(position);
}

} // namespace tg
