#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tg {

class Tween;
// Callers hold tweens through this handle. It stays valid after the tween has
// ended; control calls on an ended tween do nothing.
using TweenHandle = std::shared_ptr<Tween>;

enum class LoopType {
    Restart,     // each loop plays from the start again
    Yoyo,        // every second loop plays backwards
    Incremental, // each loop continues from where the last one ended
};

// Animates a value from its start to its end over a duration, driven by the
// TweenManager. The start value is read when the tween starts, after its delay.
// A tween with a target belongs to it: once the target's Ref reads absent the
// tween is killed without callbacks. A tween without a target runs until done.
// A new tween is first updated by the next TweenManager::Update, which applies
// that whole frame's delta; a finished tween is killed.
// Settings return the handle so that they chain; set them before the tween
// starts (and before it is added to a sequence).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    // T is deduced from the end value alone, so lambdas can be passed as they are.
    template <typename T> using Getter = std::type_identity_t<std::function<T()>>;
    template <typename T> using Setter = std::type_identity_t<std::function<void(T)>>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Tweens the value behind getter and setter to `end`. T is any type with
    // tg::Lerp(T, T, float): float, Vector2, Color.
    template <typename T>
    static TweenHandle To(Ref<Object> target, Getter<T> getter, Setter<T> setter, T end, float duration);
    // Sets the value to `from` at once and tweens it back to the value it had.
    template <typename T>
    static TweenHandle From(Ref<Object> target, Getter<T> getter, Setter<T> setter, T from, float duration);

    // Vibrates around the start towards `punch` and back (by `elasticity` of
    // it, 0..1), `vibrato` times over the duration, fading out to the start.
    static TweenHandle Punch(Ref<Object> target, Getter<Vector2> getter, Setter<Vector2> setter, Vector2 punch,
                             float duration, int vibrato = 10, float elasticity = 1);
    static TweenHandle Punch(Ref<Object> target, Getter<float> getter, Setter<float> setter, float punch,
                             float duration, int vibrato = 10, float elasticity = 1);
    // Moves to `vibrato` random offsets within ±strength (per axis), fading out
    // to the start; the offsets come from the shared random generator.
    static TweenHandle Shake(Ref<Object> target, Getter<Vector2> getter, Setter<Vector2> setter, Vector2 strength,
                             float duration, int vibrato = 10);
    static TweenHandle Shake(Ref<Object> target, Getter<float> getter, Setter<float> setter, float strength,
                             float duration, int vibrato = 10);
    // Moves to `end` in `jumps` hops of `height` (upwards in scene space).
    static TweenHandle Jump(Ref<Object> target, Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end,
                            float height, int jumps, float duration);

    // Default OutQuad (Linear for sequences, punch, shake and jump).
    TweenHandle SetEase(Ease ease);
    TweenHandle SetEase(EaseFunction curve);
    // Waits this long before the start (once, not between loops).
    TweenHandle SetDelay(float seconds);
    // count -1 loops forever; 0 counts as 1.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on real time, ignoring Time::timeScale.
    TweenHandle SetUpdate(bool unscaledTime);
    // The end value is an offset from the start value (To and Jump).
    TweenHandle SetRelative(bool relative = true);
    TweenHandle OnStart(Callback callback);        // once, when the delay is over
    TweenHandle OnUpdate(Callback callback);       // each update that moved it
    TweenHandle OnStepComplete(Callback callback); // at the end of each loop
    TweenHandle OnComplete(Callback callback);     // at the end of the last loop
    TweenHandle OnKill(Callback callback);         // when it ends, except by its target's death or a reset

    void Play();
    void Pause();
    // Plays again from the start, delay included.
    void Restart();
    // Jumps to the end of the last loop (of the current one when it loops
    // forever), running the loop and completion callbacks before returning,
    // and ends the tween.
    void Complete();
    // Ends the tween; the completion callbacks run only when asked.
    void Kill(bool complete = false);

    bool IsActive() const { return !killed_ && !TargetLost(); }
    bool IsPlaying() const { return IsActive() && playing_; }
    // Seconds played, delay excluded.
    float Elapsed(bool includeLoops = true) const;
    // Infinite for endless loops when loops are included.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const { return completed_ ? loop_ + 1 : loop_; }

protected:
    Tween(Ref<Object> target, float duration);

    // Moves whatever the tween animates to `eased` progress of its current
    // loop; `increments` counts the loops an Incremental tween has completed.
    virtual void Apply(double eased, int increments);
    // Called before the first update of every loop after the first.
    virtual void BeginLoop() {}
    // Marks the tween ended; OnKill runs when `notify`.
    virtual void End(bool notify);
    // Runs a user callback inside the failure guard.
    static void Call(const Callback& callback, std::string_view where);

    float duration_ = 0; // one loop
    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    bool started_ = false;
    std::uint32_t version_ = 0; // bumped by Restart and End: a walk whose callback did either stops

private:
    friend class Sequence;
    friend class TweenManager;

    static TweenHandle Make(Ref<Object> target, float duration, std::function<void(bool relative)> capture,
                            std::function<void(float eased, int increments)> apply);
    template <typename T>
    static TweenHandle Around(Ref<Object> target, Getter<T> getter, Setter<T> setter, float duration,
                              std::function<T(float progress)> offset);
    template <typename T> static T Offset(const T& value, const T& by) { return value + by; }
    static Color Offset(const Color& value, const Color& by);

    bool TargetLost() const { return hasTarget_ && !target_; }
    // Control calls work on running top-level tweens only; one whose target
    // is gone ends silently.
    bool Controllable(const char* method);
    double Position() const { return loop_ * static_cast<double>(duration_) + local_; }
    double Total() const { return loops_ < 0 ? duration_ : static_cast<double>(duration_) * loops_; }
    double Span() const { return delay_ + Total(); }

    void Start();
    // Top-level stepping: delay first, then Advance.
    void Step(float deltaTime);
    // Moves forward with callbacks, crossing loop ends one at a time.
    void Advance(double seconds);
    // Moves to `position` without callbacks.
    void Rewind(double position);
    void Render(int loop, double local);
    void Finish();
    // Inside a sequence: moves to `time` of the span (delay included).
    void SeekForward(double time);
    void SeekBack(double time);

    Ref<Object> target_;
    bool hasTarget_ = false;
    std::function<void(bool)> capture_;
    std::function<void(float, int)> apply_;
    EaseFunction customEase_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
    float delay_ = 0;
    float delayElapsed_ = 0;
    int loops_ = 1;
    int loop_ = 0;      // current loop
    double local_ = 0;  // seconds into the current loop
    bool playing_ = true;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false;
    bool unscaled_ = false;
    bool relative_ = false;
    bool loopPending_ = false; // a loop end was crossed; BeginLoop runs before the next render
    bool finishNow_ = false;   // Complete() of an endless tween: this loop is the last
};

template <typename T>
TweenHandle Tween::To(Ref<Object> target, Getter<T> getter, Setter<T> setter, T end, float duration) {
    struct Track {
        std::function<T()> get;
        std::function<void(T)> set;
        T start, end;
    };
    auto track = std::make_shared<Track>(Track{std::move(getter), std::move(setter), end, end});
    return Make(
        std::move(target), duration,
        [track](bool relative) {
            track->start = track->get();
            if (relative) track->end = Offset(track->start, track->end);
        },
        [track](float eased, int increments) { track->set(Lerp(track->start, track->end, eased + increments)); });
}

template <typename T>
TweenHandle Tween::From(Ref<Object> target, Getter<T> getter, Setter<T> setter, T from, float duration) {
    struct Track {
        std::function<void(T)> set;
        T start, end;
    };
    auto track = std::make_shared<Track>(Track{std::move(setter), from, getter()});
    track->set(from);
    return Make(std::move(target), duration, {},
                [track](float eased, int increments) { track->set(Lerp(track->start, track->end, eased + increments)); });
}

} // namespace tg
