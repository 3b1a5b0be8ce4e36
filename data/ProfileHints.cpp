#include "data/CollectionExtensionMethods.h"
#include "data/Profile.h"

#include <algorithm>
#include <string>

namespace tg {

std::string Profile::GetRandomHint() {
    std::vector<HintUsageType>& tips = hintUsage.list;
    auto next = std::find_if(tips.begin(), tips.end(), [](const HintUsageType& tip) { return !tip.isUsed; });
    if (next == tips.end()) {
        CollectionExtensionMethods::Shuffle(tips);
        for (HintUsageType& tip : tips) tip.isUsed = false;
        next = tips.begin();
    }
    if (next == tips.end()) return {};
    next->isUsed = true;
    return next->key;
}

std::string Profile::GetLastHint() const {
    const std::vector<HintUsageType>& tips = hintUsage.list;
    const auto last = std::find_if(tips.rbegin(), tips.rend(), [](const HintUsageType& tip) { return tip.isUsed; });
    if (last != tips.rend()) return last->key;
    return tips.empty() ? std::string() : tips.front().key;
}

bool Profile::IsTutorialCompleted(const std::string& name) const {
    for (const TutorialDataType& mark : tutorialData.list)
        if (mark.name == name) return mark.isCompleted;
    return false;
}

void Profile::MarkTutorialAsCompleted(const std::string& name) {
    for (TutorialDataType& mark : tutorialData.list) {
        if (mark.name != name) continue;
        mark.isCompleted = true;
        mark.timestamp = Clock::LocalTicks();
        return;
    }
    tutorialData.list.push_back({name, true, Clock::LocalTicks()});
}

void Profile::MarkTutorialAsIncomplete(const std::string& name) {
    auto& marks = tutorialData.list;
    const auto mark =
        std::find_if(marks.begin(), marks.end(), [&](const TutorialDataType& m) { return m.name == name; });
    if (mark != marks.end()) marks.erase(mark);
}

} // namespace tg
