#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

#include <vector>

namespace tg {

// Owns the running tweens and steps them once per frame (step 8 of the frame
// loop). A tween made during an Update, from a callback, waits for the next
// one; a tween killed during it is skipped and dropped at its end.
class TweenManager {
public:
    static TweenManager& Get();

    // Steps every playing tween by deltaTime, or by unscaledDeltaTime for those
    // set to real time. A tween whose target is gone is killed without callbacks;
    // an exception from a getter or setter is reported and ends its tween.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween without callbacks (engine teardown, tests).
    void Reset();
    // Kills the tweens of `target`, completing them first when asked.
    void KillAll(Ref<Object> target, bool complete = false);

private:
    friend class Tween;
    friend class Sequence;

    void Add(TweenHandle tween);

    std::vector<TweenHandle> running_;
    std::vector<TweenHandle> added_; // since the last Update began
    bool updating_ = false;
};

} // namespace tg
