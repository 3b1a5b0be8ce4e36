#pragma once

#include "data/achievements/AchievementTypes.h"
#include "platform/core/Clock.h"
#include "platform/engine/Template.h"
#include "shell/menus/RewardType.h"

#include <climits>
#include <cstdint>
#include <string>

namespace tg::AchievementSystem {

// One counter of the scene's table.
struct StepRecord {
    eStepType stepType = eStepType::HintUsed;
    bool isCumulative = false; // a report adds to the counter instead of replacing it
    std::int64_t stepProgress = 0;
};

// One achievement of the table: the counter it watches and the count to reach.
struct Achievement {
    eAchievementId key = eAchievementId::CheatMaster;
    std::string name;        // localization key of the title; may hold {count}
    std::string description; // localization key of the text; may hold {count}
    eStepType stepType = eStepType::HintUsed;
    int stepCount = 1;
    std::string icon; // an emoji
    RewardType rewardType = RewardType::Coin;
    int rewardAmount = 0; // seconds for Time rewards
    Template achievementListItemPrefab;

    bool isCompleted() const { return isCompleted_; }
    void isCompleted(bool value) { isCompleted_ = value; }
    bool isRewarded() const { return isRewarded_; }
    void isRewarded(bool value) { isRewarded_ = value; }

private:
    bool isCompleted_ = false;
    bool isRewarded_ = false;
};

struct RewardTypeIcon {
    RewardType rewardType = RewardType::Coin;
    std::string icon; // an emoji
};

// What the lesson results and the top bar keep beside the counters.
struct MiscRecord {
    static constexpr int NoLesson = INT_MAX;

    int lastLessonId = NoLesson;
    std::int64_t appActiveTime = Clock::LocalTicks(); // local ticks of the last learning-time tick
    std::int64_t lastPracticeTime = 0;                // local ticks; 0: never

    template <class V>
    void Fields(V& v) {
        v("lastLessonId", lastLessonId);
        v("appActiveTime", appActiveTime);
        v("lastPracticeTime", lastPracticeTime);
    }
};

struct StepRecordMin {
    eStepType stepType = eStepType::HintUsed;
    std::int64_t stepProgress = 0;

    template <class V>
    void Fields(V& v) {
        v("stepType", stepType);
        v("stepProgress", stepProgress);
    }
};

struct AchievementMin {
    eAchievementId key = eAchievementId::CheatMaster;
    bool isCompleted = false;
    bool isRewarded = false;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("isCompleted", isCompleted);
        v("isRewarded", isRewarded);
    }
};

} // namespace tg::AchievementSystem
