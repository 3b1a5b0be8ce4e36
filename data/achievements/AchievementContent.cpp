#include "data/achievements/AchievementContent.h"

#include "platform/assets/Resources.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <string>

namespace tg::AchievementSystem {
namespace {

struct StepRow {
    std::string stepType;
    bool isCumulative = false;
    template <class V>
    void Fields(V& v) {
        v("stepType", stepType);
        v("isCumulative", isCumulative);
    }
};

struct IconRow {
    std::string rewardType;
    std::string icon;
    template <class V>
    void Fields(V& v) {
        v("rewardType", rewardType);
        v("icon", icon);
    }
};

struct AchievementRow {
    std::string key, name, description, stepType;
    int stepCount = 1;
    std::string icon, rewardType;
    int rewardAmount = 0;
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("name", name);
        v("description", description);
        v("stepType", stepType);
        v("stepCount", stepCount);
        v("icon", icon);
        v("rewardType", rewardType);
        v("rewardAmount", rewardAmount);
    }
};

struct Table {
    std::vector<StepRow> stepRecords;
    std::vector<AchievementRow> achievements;
    std::vector<IconRow> rewardTypeIcons;
    template <class V>
    void Fields(V& v) {
        v("stepRecords", stepRecords);
        v("achievements", achievements);
        v("rewardTypeIcons", rewardTypeIcons);
    }
};

void Unknown(const char* what, const std::string& name) {
    Log::Warning(std::string("AchievementContent:Parse() unknown ") + what + " '" + name + "'");
}

} // namespace

AchievementContent AchievementContent::Parse(std::string_view json) {
    Table table;
    AchievementContent content;
    if (!Json::Read(json, table)) return content;
    for (const StepRow& row : table.stepRecords) {
        const auto type = FromName<eStepType>(row.stepType, StepTypeNames);
        if (!type) {
            Unknown("step type", row.stepType);
            continue;
        }
        content.stepRecordList.push_back({*type, row.isCumulative, 0});
    }
    for (const AchievementRow& row : table.achievements) {
        const auto key = FromName<eAchievementId>(row.key, AchievementIdNames);
        const auto step = FromName<eStepType>(row.stepType, StepTypeNames);
        const auto reward = FromName<RewardType>(row.rewardType, RewardTypeNames);
        if (!key || !step || !reward) {
            Unknown("achievement row", row.key);
            continue;
        }
        Achievement& achievement = content.achievementList.emplace_back();
        achievement.key = *key;
        achievement.name = row.name;
        achievement.description = row.description;
        achievement.stepType = *step;
        achievement.stepCount = row.stepCount;
        achievement.icon = row.icon;
        achievement.rewardType = *reward;
        achievement.rewardAmount = row.rewardAmount;
    }
    for (const IconRow& row : table.rewardTypeIcons) {
        const auto type = FromName<RewardType>(row.rewardType, RewardTypeNames);
        if (!type) {
            Unknown("reward type", row.rewardType);
            continue;
        }
        content.rewardTypeIconList.push_back({*type, row.icon});
    }
    return content;
}

const AchievementContent& AchievementContent::Get() {
    static const AchievementContent content = [] {
        const std::optional<std::string> text = Resources::LoadText(ResourcePath);
        if (!text) Log::Error(std::string("AchievementContent:Get() no resource '") + ResourcePath + "'");
        return text ? Parse(*text) : AchievementContent{};
    }();
    return content;
}

} // namespace tg::AchievementSystem
