#pragma once

namespace tg {

// The numbers of the true-or-false game: what a full bar pays at each game
// level and how fast the bar drains. The reward grows by rewardFactor and the
// drain by penaltyFactor per level, both up to maxAffectedLevel.
struct TrueFalseTuning {
    static constexpr int QuestionsPerLevel = 8; // right answers that fill the bar

    int rewardAmount = 180;
    float rewardFactor = 1.05f;
    float penaltyAmount = 0.1f;
    float penaltyFactor = 1.025f;
    int maxAffectedLevel = 30;

    // The bar's share one answer adds or takes.
    static constexpr float Step() { return 1.f / QuestionsPerLevel; }
    // Energy for the bar filled at gameLevel, in single precision and rounded
    // half to even: 180 at level 1, 189 at 2, 778 from 31 on.
    int Reward(int gameLevel) const;
    // The bar's loss per second at gameLevel: 0.0128 at level 1.
    float DrainPerSecond(int gameLevel) const;
};

} // namespace tg
