#pragma once

#include "data/achievements/AchievementRecords.h"
#include "data/achievements/AchievementTypes.h"
#include "shell/ads/StatRecord.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tg {

// The shell services a finished lesson reports to and pays through, each a
// replaceable function so that tests can watch them: by default the
// achievement owner's steps and record, the advertising service's usage
// counters, usage statistics and double-reward video, and the top bar's coin
// payment and charges. A service absent from the scene is skipped; without a top bar the
// coins go straight to the profile, and charges succeed.
struct ShellSeam {
    using StepType = AchievementSystem::eStepType;
    using StatType = AdSystem::eStatType;
    using Done = std::function<void()>;

    static std::function<void(int amount, Done done)> addCoin;
    // The top bar's charge: paid (or not) at once or after its counter's
    // animation; a charge asked while the counter still runs is ignored.
    static std::function<void(int amount, bool atOnce, std::function<void(bool paid)> paid)> removeCoin;
    // The top bar's energy charge, as removeCoin's.
    static std::function<void(int amount, std::function<void(bool paid)> paid)> removeEnergy;
    static std::function<void(StepType step, std::int64_t amount)> updateStep;
    static std::function<void(StepType step)> resetStep;
    static std::function<AchievementSystem::MiscRecord&()> miscRecord;
    static std::function<void(StatType stat, int amount)> updateUsage;
    static std::function<void()> logTopicComplete;
    static std::function<bool()> isDoubleRewardReady;
    // Runs onLoaded once a double-reward video has loaded.
    static std::function<void(Done onLoaded)> preloadDoubleReward;
    static std::function<void(Done onReward, Done onFail)> showDoubleReward;
    static std::string FormatNumber(std::int64_t number);
};

} // namespace tg
