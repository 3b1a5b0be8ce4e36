#include "data/ProfileStartLists.h"

namespace tg {

std::vector<HintUsageType> ProfileStartLists::Hints() {
    constexpr int tipCount = 18;
    std::vector<HintUsageType> hints;
    hints.reserve(tipCount);
    for (int i = 1; i <= tipCount; ++i) hints.push_back({"LOADING_TIP_" + std::to_string(i), true});
    return hints;
}

} // namespace tg
