#pragma once

#include "data/achievements/AchievementRecords.h"

#include <vector>

namespace tg::AchievementSystem {

// The one achievement table of every scene, authored in
// content/Achievements/achievements.json: the counters, the achievements in
// display order and the reward icons. Read once; a row that names an unknown
// type is left out with a warning.
struct AchievementContent {
    static constexpr const char* ResourcePath = "Achievements/achievements";

    std::vector<StepRecord> stepRecordList;
    std::vector<Achievement> achievementList;
    std::vector<RewardTypeIcon> rewardTypeIconList;

    static const AchievementContent& Get();
    static AchievementContent Parse(std::string_view json);
};

} // namespace tg::AchievementSystem
