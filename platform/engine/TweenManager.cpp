#include "platform/engine/TweenManager.h"

#include "platform/core/Failure.h"

#include <algorithm>
#include <exception>

namespace tg {

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(TweenHandle tween) { added_.push_back(std::move(tween)); }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    for (TweenHandle& tween : added_) running_.push_back(std::move(tween));
    added_.clear();
    updating_ = true;
    // Tweens made meanwhile go to added_, so the range and its elements stay put.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *running_[i];
        if (tween.killed_ || tween.nested_) continue;
        if (tween.TargetLost()) {
            tween.End(false);
            continue;
        }
        if (!tween.playing_) continue;
        try {
            tween.Step(tween.unscaled_ ? unscaledDeltaTime : deltaTime);
        } catch (...) {
            Failure::Report("Tween:Update()", std::current_exception());
            tween.End(false);
        }
    }
    updating_ = false;
    std::erase_if(running_, [](const TweenHandle& tween) { return tween->killed_ || tween->nested_; });
}

void TweenManager::Reset() {
    for (auto* list : {&running_, &added_})
        for (const TweenHandle& tween : *list) tween->End(false);
    added_.clear();
    // During an Update the loop still walks running_; its end sweeps it.
    if (!updating_) running_.clear();
}

void TweenManager::KillAll(Ref<Object> target, bool complete) {
    if (!target) return;
    // By index and by copy: completion callbacks may add tweens. Those are
    // left running: a callback that starts the next round on the same target
    // would otherwise be completed in turn, without end.
    for (auto* list : {&running_, &added_})
        for (std::size_t i = 0, count = list->size(); i < count; ++i) {
            const TweenHandle tween = (*list)[i];
            if (tween->target_ == target) tween->Kill(complete);
        }
}

} // namespace tg
