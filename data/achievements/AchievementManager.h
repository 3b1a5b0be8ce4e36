#pragma once

#include "data/ISaveFileSource.h"
#include "data/achievements/AchievementRecords.h"
#include "data/achievements/AchievementSaveFile.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <cstdint>
#include <map>
#include <vector>

namespace tg::AchievementSystem {

// The scene's achievement counters. Reports go into step counters (a
// cumulative one adds, any other takes the value); an achievement completes
// once its counter reaches its count, shows its banner and writes
// "achivement.crypt" at once. The file is read when the manager is made and
// written on focus loss and when it goes, so the next scene's manager goes on
// from the same values. Every scene holds the same table. Main thread only.
class AchievementManager : public Component, public ISaveFileSource<AchievementSaveFile> {
public:
    static inline Ref<AchievementManager> instance;

    MiscRecord miscRecord;
    std::vector<StepRecord> stepRecordList;      // set before the object activates
    std::vector<Achievement> achievementList;    // in display order
    std::vector<RewardTypeIcon> rewardTypeIconList;
    Template achievementPopupPrefab;
    std::map<eStepType, StepRecord*> stepTypeRecordDict;
    std::map<eAchievementId, Achievement*> keyAchievementDict;
    std::vector<StepRecordMin> stepRecordMinList;
    std::vector<AchievementMin> achievementMinList;
    std::map<RewardType, RewardTypeIcon*> rewardTypeIconDict;

    void UpdateStep(eStepType stepType, std::int64_t progress);
    // The counter to 0; completions and rewards stay.
    void ResetStep(eStepType stepType);
    bool CheckCompilated(eStepType stepType, int progress) const;
    std::int64_t GetStepProgress(eStepType stepType) const;
    int GetTotalAchievementCount() const { return static_cast<int>(achievementList.size()); }
    int GetCompletedAchievementCount() const;
    const RewardTypeIcon* GetRewardTypeIcon(RewardType rewardType) const;
    MiscRecord& GetMiscRecord() { return miscRecord; }
    std::vector<Achievement>& GetAchivementList() { return achievementList; }
    // Writes "achivement.crypt" now.
    void Save();

    AchievementSaveFile SaveDataTo() override;
    // Counters and flags of the scene's table; a stored lesson id of "none",
    // a learning-time stamp or a practice time of 0 leave the live ones.
    void LoadDataFrom(const AchievementSaveFile& saveFile) override;
    // Counters to 0, flags cleared; the misc record stays.
    void ResetData() override;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    StepRecord* Find(eStepType stepType) const;
    void TriggerPopup(const Achievement& achievement);
    static void InstallProfileHooks();
};

} // namespace tg::AchievementSystem
