#include "platform/engine/Sequence.h"

#include "platform/core/Log.h"
#include "platform/engine/TweenManager.h"

#include <algorithm>
#include <string>

namespace tg {

Sequence::Sequence(Ref<Object> target) : Tween(std::move(target), 0) { ease_ = Ease::Linear; }

std::shared_ptr<Sequence> Sequence::Create(Ref<Object> target) {
    std::shared_ptr<Sequence> sequence(new Sequence(std::move(target)));
    TweenManager::Get().Add(sequence);
    return sequence;
}

std::shared_ptr<Sequence> Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::Open(const char* method) {
    if (!started_ && !nested_ && IsActive()) return true;
    Log::Warning(std::string("Sequence:") + method + "() the sequence has started, ended or been nested");
    return false;
}

void Sequence::Add(Entry entry, float end) {
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                     [](float start, const Entry& e) { return start < e.start; });
    entries_.insert(at, std::move(entry));
    duration_ = std::max(duration_, end);
}

std::shared_ptr<Sequence> Sequence::Place(float time, TweenHandle tween, const char* method) {
    if (!Open(method)) return Self();
    if (!tween || tween.get() == this || tween->nested_ || tween->started_ || !tween->IsActive()) {
        Log::Warning(std::string("Sequence:") + method + "() takes only a new tween that is in no sequence");
        return Self();
    }
    if (tween->loops_ < 0) {
        Log::Warning(std::string("Sequence:") + method + "() endless loops play once inside a sequence");
        tween->loops_ = 1;
    }
    tween->nested_ = true;
    time = std::max(0.f, time);
    lastStart_ = time;
    const float end = time + static_cast<float>(tween->Span());
    Add({time, std::move(tween), {}}, end);
    return Self();
}

std::shared_ptr<Sequence> Sequence::Append(TweenHandle tween) { return Place(duration_, std::move(tween), "Append"); }

std::shared_ptr<Sequence> Sequence::Join(TweenHandle tween) { return Place(lastStart_, std::move(tween), "Join"); }

std::shared_ptr<Sequence> Sequence::Insert(float time, TweenHandle tween) {
    return Place(time, std::move(tween), "Insert");
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    if (Open("AppendInterval")) duration_ += std::max(0.f, seconds);
    return Self();
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float seconds) {
    if (!Open("PrependInterval")) return Self();
    seconds = std::max(0.f, seconds);
    for (Entry& entry : entries_) entry.start += seconds;
    lastStart_ += seconds;
    duration_ += seconds;
    return Self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float time, Callback callback) {
    if (!Open("InsertCallback")) return Self();
    time = std::max(0.f, time);
    Add({time, nullptr, std::move(callback)}, time);
    return Self();
}

void Sequence::Apply(double eased, int) {
    const double time = eased * duration_;
    const auto version = version_;
    // Forwards in timeline order, so that a long step still runs everything in
    // turn; backwards in reverse, so that the earliest tween of a value wins.
    if (time >= time_) {
        time_ = time;
        for (Entry& entry : entries_) {
            if (entry.start > time) break;
            if (entry.tween) {
                entry.tween->SeekForward(time - entry.start);
            } else if (!entry.fired) {
                entry.fired = true;
                Call(entry.callback, "Sequence:Callback()");
            }
            if (version != version_) return;
        }
    } else {
        time_ = time;
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->tween)
                it->tween->SeekBack(time - it->start);
            else if (time <= it->start)
                it->fired = false;
        }
    }
}

void Sequence::BeginLoop() {
    if (loopType_ == LoopType::Yoyo) return;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->tween && it->tween->started_ && !it->tween->TargetLost()) it->tween->Rewind(0);
        it->fired = false;
    }
    time_ = 0;
}

void Sequence::End(bool notify) {
    if (killed_) return;
    for (Entry& entry : entries_)
        if (entry.tween) entry.tween->End(false);
    Tween::End(notify);
}

} // namespace tg
