#include "trainers/truefalse/TrueFalseTuning.h"

#include "platform/core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace tg {

int TrueFalseTuning::Reward(int gameLevel) const {
    const int exponent = std::min(maxAffectedLevel, gameLevel - 1);
    const float reward = static_cast<float>(rewardAmount) * std::pow(rewardFactor, static_cast<float>(exponent));
    return static_cast<int>(Rounding::RoundHalfEven(static_cast<double>(reward)));
}

float TrueFalseTuning::DrainPerSecond(int gameLevel) const {
    const int exponent = std::min(maxAffectedLevel, gameLevel);
    return Step() * penaltyAmount * std::pow(penaltyFactor, static_cast<float>(exponent));
}

} // namespace tg
