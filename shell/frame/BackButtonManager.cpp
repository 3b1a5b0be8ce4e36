#include "shell/frame/BackButtonManager.h"

#include "platform/core/Clock.h"
#include "platform/core/Failure.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace tg {

BackButtonManager& BackButtonManager::instance() {
    if (!_instance)
        SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "BackButtonManager").AddComponent<BackButtonManager>();
    return *_instance;
}

void BackButtonManager::Awake() { _instance = this; }

void BackButtonManager::Add(ActionData actionData) {
    const auto same = std::find_if(actionList.begin(), actionList.end(),
                                   [&](const Entry& e) { return e.data.name == actionData.name; });
    // A replacement is a new record: a walk under way does not count it down.
    Entry entry{++lastSerial_, std::move(actionData)};
    if (same != actionList.end())
        *same = std::move(entry);
    else
        actionList.push_back(std::move(entry));
}

void BackButtonManager::Remove(const std::string& name) {
    const auto it =
        std::find_if(actionList.begin(), actionList.end(), [&](const Entry& e) { return e.data.name == name; });
    if (it != actionList.end()) actionList.erase(it);
}

void BackButtonManager::Update() {
    if (!Input::BackKeyDown()) return;
    const std::int64_t now = Clock::LocalTicks();
    // The first press after the start has no predecessor and is single.
    const double sinceLast = lastTapTime == std::numeric_limits<std::int64_t>::min()
                                 ? std::numeric_limits<double>::infinity()
                                 : static_cast<double>(now - lastTapTime) / ticks::PerMillisecond;
    lastTapTime = now;
    Dispatch(sinceLast < DoubleTapMilliseconds ? TapType::Double : TapType::Single);
}

void BackButtonManager::Dispatch(TapType type) {
    // Actions add and remove entries: walk a snapshot, newest first, and skip
    // what has gone meanwhile; what they append waits for the next press.
    std::vector<std::uint64_t> walk;
    walk.reserve(actionList.size());
    for (auto it = actionList.rbegin(); it != actionList.rend(); ++it)
        if (it->data.type == type) walk.push_back(it->serial);

    for (const std::uint64_t serial : walk) {
        auto it = FindSerial(serial);
        if (it == actionList.end()) continue;
        const std::function<void()> action = it->data.action;
        try {
            if (action) action();
        } catch (...) {
            Failure::Report("BackButtonManager:Update()", std::current_exception());
        }
        it = FindSerial(serial);
        if (it != actionList.end() && --it->data.invokeCounter <= 0) actionList.erase(it);
    }
}

std::vector<BackButtonManager::Entry>::iterator BackButtonManager::FindSerial(std::uint64_t serial) {
    return std::find_if(actionList.begin(), actionList.end(), [serial](const Entry& e) { return e.serial == serial; });
}

} // namespace tg
