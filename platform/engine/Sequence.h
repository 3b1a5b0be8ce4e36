#pragma once

#include "platform/engine/Tween.h"

#include <memory>
#include <vector>

namespace tg {

// A tween of tweens laid out on a timeline. Added tweens belong to the
// sequence and no longer run on their own; their delays count as part of their
// place on the timeline, their loops must be finite. Each starts (reads its
// start value) when the sequence reaches it. Callbacks of the timeline and of
// the tweens in it run when the sequence plays forwards over them, also in each
// loop; playing backwards (Yoyo) only moves the values. The ease, default
// Linear, applies to the time of the whole sequence. Build the sequence before
// its first update: a started sequence takes no more entries.
class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create(Ref<Object> target = nullptr);

    // At the end of the timeline.
    std::shared_ptr<Sequence> Append(TweenHandle tween);
    // At the same time as the tween last added.
    std::shared_ptr<Sequence> Join(TweenHandle tween);
    std::shared_ptr<Sequence> Insert(float time, TweenHandle tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    // Shifts everything already added by `seconds`.
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(Callback callback);
    std::shared_ptr<Sequence> InsertCallback(float time, Callback callback);

private:
    struct Entry {
        float start = 0;
        TweenHandle tween; // or else a callback
        Callback callback;
        bool fired = false;
    };

    explicit Sequence(Ref<Object> target);

    std::shared_ptr<Sequence> Self();
    bool Open(const char* method);
    std::shared_ptr<Sequence> Place(float time, TweenHandle tween, const char* method);
    void Add(Entry entry, float end);

    void Apply(double eased, int increments) override;
    void BeginLoop() override;
    void End(bool notify) override;

    std::vector<Entry> entries_; // by start time, then in the order added
    float lastStart_ = 0;
    double time_ = 0; // where the timeline was last moved to
};

} // namespace tg
