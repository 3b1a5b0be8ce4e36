#include "data/achievements/AchievementManager.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "data/achievements/AchievementPopup.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tg::AchievementSystem {
namespace {

std::string StepName(eStepType stepType) { return Name(stepType, StepTypeNames); }

void NotRegistered(const char* method, eStepType stepType) {
    Log::Warning(Format::Str("AchievementManager:{0}({1}) was passed a stepType which is not in stepTypeRecordDict.",
                             method, StepName(stepType)));
}

} // namespace

void AchievementManager::Awake() {
    instance = this;
    for (StepRecord& record : stepRecordList) stepTypeRecordDict[record.stepType] = &record;
    for (Achievement& achievement : achievementList) keyAchievementDict[achievement.key] = &achievement;
    for (RewardTypeIcon& icon : rewardTypeIconList) rewardTypeIconDict[icon.rewardType] = &icon;
    stepRecordMinList.assign(stepRecordList.size(), {});
    achievementMinList.assign(achievementList.size(), {});
    InstallProfileHooks();
    SaveManager::Load(AchievementSaveFile::instance(), this);
}

void AchievementManager::InstallProfileHooks() {
    Profile::exportAchievements = [] {
        if (!instance) return std::string();
        return AchievementSaveFile::instance().ToJson(*instance).value_or("");
    };
    Profile::importAchievements = [](const std::string& json) {
        if (!instance) return;
        SaveManager::Load(AchievementSaveFile::instance(), json, instance.Get());
        instance->Save();
    };
}

void AchievementManager::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}

void AchievementManager::OnDestroy() { Save(); }

void AchievementManager::Save() { SaveManager::Save(AchievementSaveFile::instance(), this); }

StepRecord* AchievementManager::Find(eStepType stepType) const {
    const auto found = stepTypeRecordDict.find(stepType);
    return found == stepTypeRecordDict.end() ? nullptr : found->second;
}

void AchievementManager::UpdateStep(eStepType stepType, std::int64_t progress) {
    StepRecord* record = Find(stepType);
    if (!record) {
        Log::Warning(Format::Str(
            "AchievementManager:UpdateStep({0}, {1}) was passed a stepType which is not in stepTypeRecordDict.",
            StepName(stepType), progress));
        return;
    }
    record->stepProgress = record->isCumulative ? record->stepProgress + progress : progress;
    for (Achievement& achievement : achievementList) {
        if (achievement.isCompleted() || achievement.stepType != stepType) continue;
        if (achievement.stepCount > record->stepProgress) continue;
        achievement.isCompleted(true);
        TriggerPopup(achievement);
        Save();
    }
}

void AchievementManager::ResetStep(eStepType stepType) {
    if (StepRecord* record = Find(stepType))
        record->stepProgress = 0;
    else
        NotRegistered("ResetStep", stepType);
}

bool AchievementManager::CheckCompilated(eStepType stepType, int progress) const {
    if (const StepRecord* record = Find(stepType)) return record->stepProgress >= progress;
    Log::Warning(Format::Str(
        "AchievementManager:CheckCompilated({0}, {1}) was passed a stepType which is not in stepTypeRecordDict.",
        StepName(stepType), progress));
    return false;
}

std::int64_t AchievementManager::GetStepProgress(eStepType stepType) const {
    if (const StepRecord* record = Find(stepType)) return record->stepProgress;
    NotRegistered("GetStepProgress", stepType);
    return 0;
}

int AchievementManager::GetCompletedAchievementCount() const {
    int count = 0;
    for (const Achievement& achievement : achievementList) count += achievement.isCompleted() ? 1 : 0;
    return count;
}

const RewardTypeIcon* AchievementManager::GetRewardTypeIcon(RewardType rewardType) const {
    const auto found = rewardTypeIconDict.find(rewardType);
    if (found != rewardTypeIconDict.end()) return found->second;
    Log::Warning(Format::Str(
        "AchievementManager:GetRewardTypeIcon({0}) was passed a eRewardType which is not in rewardTypeIconDict.",
        Name(rewardType, RewardTypeNames)));
    return nullptr;
}

AchievementSaveFile AchievementManager::SaveDataTo() {
    for (std::size_t i = 0; i < stepRecordList.size(); ++i)
        stepRecordMinList[i] = {stepRecordList[i].stepType, stepRecordList[i].stepProgress};
    for (std::size_t i = 0; i < achievementList.size(); ++i) {
        const Achievement& achievement = achievementList[i];
        achievementMinList[i] = {achievement.key, achievement.isCompleted(), achievement.isRewarded()};
    }
    AchievementSaveFile file;
    file.miscRecord = miscRecord;
    file.stepRecordMinList = stepRecordMinList;
    file.achievementMinList = achievementMinList;
    return file;
}

void AchievementManager::LoadDataFrom(const AchievementSaveFile& saveFile) {
    const MiscRecord& misc = saveFile.miscRecord;
    if (misc.lastLessonId != MiscRecord::NoLesson) miscRecord.lastLessonId = misc.lastLessonId;
    if (misc.appActiveTime != 0) miscRecord.appActiveTime = misc.appActiveTime;
    if (misc.lastPracticeTime != 0) miscRecord.lastPracticeTime = misc.lastPracticeTime;
    for (const StepRecordMin& stored : saveFile.stepRecordMinList)
        if (StepRecord* record = Find(stored.stepType)) record->stepProgress = stored.stepProgress;
    for (const AchievementMin& stored : saveFile.achievementMinList) {
        const auto found = keyAchievementDict.find(stored.key);
        if (found == keyAchievementDict.end()) continue;
        found->second->isCompleted(stored.isCompleted);
        found->second->isRewarded(stored.isRewarded);
    }
}

void AchievementManager::ResetData() {
    for (StepRecord& record : stepRecordList) record.stepProgress = 0;
    for (Achievement& achievement : achievementList) {
        achievement.isCompleted(false);
        achievement.isRewarded(false);
    }
}

void AchievementManager::TriggerPopup(const Achievement& achievement) {
    if (!achievementPopupPrefab) return;
    if (AchievementPopup* popup = AchievementPopup::CreateInstance(achievementPopupPrefab, nullptr))
        popup->Show(achievement);
}

} // namespace tg::AchievementSystem
