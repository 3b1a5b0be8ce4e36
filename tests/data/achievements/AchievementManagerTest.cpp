#include "tests/platform/core/LogCapture.h"
#include "tests/shell/EconomyFixture.h"

#include "data/SaveManager.h"
#include "data/achievements/AchievementContent.h"
#include "data/achievements/AchievementManager.h"
#include "data/achievements/AchievementPopup.h"
#include "data/achievements/AchievementTemplates.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace tg::test {
namespace {

using namespace AchievementSystem;
using ::testing::Contains;
using ::testing::HasSubstr;

// Two counters and three achievements: enough to show each rule.
class AchievementManagerTest : public EconomyFixture {
protected:
    AchievementManager& Make(SceneObject& parent) {
        SceneObject& object = SceneObject::Create(parent, "AchievementManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<AchievementManager>();
        manager.stepRecordList = {{eStepType::LessonComplete, true, 0}, {eStepType::TotalWordsMastered, false, 0}};
        manager.achievementList = {Row(eAchievementId::LessonsMastered5, eStepType::LessonComplete, 5, "ACHIEVEMENT_LESSONS_TITLE"),
                                   Row(eAchievementId::Words100, eStepType::TotalWordsMastered, 100, "ACHIEVEMENT_WORDS_TITLE"),
                                   Row(eAchievementId::Words300, eStepType::TotalWordsMastered, 300, "ACHIEVEMENT_STREAK_TITLE")};
        manager.rewardTypeIconList = {{RewardType::Coin, "c"}};
        manager.achievementPopupPrefab = AchievementTemplates::AchievementPopup();
        object.SetActive(true);
        return manager;
    }
    static Achievement Row(eAchievementId key, eStepType step, int count, const char* title) {
        Achievement achievement;
        achievement.key = key;
        achievement.name = title;
        achievement.description = "ACHIEVEMENT_WORDS_TEXT";
        achievement.stepType = step;
        achievement.stepCount = count;
        achievement.rewardAmount = 100;
        return achievement;
    }
    std::string BannerTitle() {
        AchievementPopup* banner = AchievementPopup::instance.Get();
        return banner ? banner->nameLabel->Owner().GetComponent<Text>()->text : "";
    }
    bool FileSays(const std::string& text) { return ReadData(AchievementSaveFile::FileName).find(text) != std::string::npos; }
};

TEST_F(AchievementManagerTest, ACumulativeCounterCompletesOnceAtItsCountShowsTheBannerAndWritesTheFile) {
    AchievementManager& manager = Make(*canvas);
    manager.UpdateStep(eStepType::LessonComplete, 4);
    EXPECT_FALSE(DataExists(AchievementSaveFile::FileName));
    manager.UpdateStep(eStepType::LessonComplete, 1);
    EXPECT_TRUE(manager.achievementList[0].isCompleted());
    EXPECT_TRUE(FileSays("\"isCompleted\": true"));
    Frame();
    EXPECT_EQ(BannerTitle(), "5 lessons");
    std::filesystem::remove(DataFolder::File(AchievementSaveFile::FileName));
    manager.UpdateStep(eStepType::LessonComplete, 1);
    EXPECT_EQ(manager.GetStepProgress(eStepType::LessonComplete), 6);
    EXPECT_FALSE(DataExists(AchievementSaveFile::FileName));
    EXPECT_EQ(manager.GetCompletedAchievementCount(), 1);
}

TEST_F(AchievementManagerTest, ARunningTotalTakesTheReportAndTwoCompletionsShowOneBannerAfterTheOther) {
    AchievementManager& manager = Make(*canvas);
    manager.UpdateStep(eStepType::TotalWordsMastered, 3);
    manager.UpdateStep(eStepType::TotalWordsMastered, 2);
    EXPECT_EQ(manager.GetStepProgress(eStepType::TotalWordsMastered), 2);
    manager.UpdateStep(eStepType::TotalWordsMastered, 300);
    EXPECT_TRUE(manager.achievementList[1].isCompleted());
    EXPECT_TRUE(manager.achievementList[2].isCompleted());
    Frame();
    EXPECT_EQ(BannerTitle(), "100 words");
    RunSeconds(3.9);
    EXPECT_EQ(BannerTitle(), "100 words");
    RunSeconds(0.2);
    EXPECT_EQ(BannerTitle(), "No kidding: 300 days");
    manager.UpdateStep(eStepType::TotalWordsMastered, 0); // a fall does not undo a completion
    EXPECT_EQ(manager.GetCompletedAchievementCount(), 2);
}

TEST_F(AchievementManagerTest, AnUnregisteredTypeIsReportedByNameAndChangesNothing) {
    AchievementManager& manager = Make(*canvas);
    LogCapture log(LogLevel::Warning);
    manager.UpdateStep(eStepType::ShareApp, 1);
    manager.ResetStep(eStepType::HintUsed);
    EXPECT_EQ(manager.GetStepProgress(eStepType::ExamPass), 0);
    EXPECT_FALSE(manager.CheckCompilated(eStepType::ExamPass, 1));
    EXPECT_EQ(manager.GetRewardTypeIcon(RewardType::Time), nullptr);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "AchievementManager:UpdateStep(ShareApp, 1) was passed a stepType which is not in stepTypeRecordDict.",
                  "AchievementManager:ResetStep(HintUsed) was passed a stepType which is not in stepTypeRecordDict.",
                  "AchievementManager:GetStepProgress(ExamPass) was passed a stepType which is not in stepTypeRecordDict.",
                  "AchievementManager:CheckCompilated(ExamPass, 1) was passed a stepType which is not in stepTypeRecordDict.",
                  "AchievementManager:GetRewardTypeIcon(Time) was passed a eRewardType which is not in rewardTypeIconDict."}));
}

TEST_F(AchievementManagerTest, ALoadTakesTheScenesRowsAndLeavesWhatTheTextDoesNotHold) {
    AchievementManager& manager = Make(*canvas);
    manager.miscRecord = {12, 777, 888};
    manager.UpdateStep(eStepType::LessonComplete, 2);
    const AchievementSaveFile before = manager.SaveDataTo();
    SaveManager::Load(AchievementSaveFile::instance(), "{}", &manager);
    EXPECT_EQ(Json::Write(manager.SaveDataTo(), false), Json::Write(before, false));

    SaveManager::Load(AchievementSaveFile::instance(),
                      R"({"miscRecord":{"lastLessonId":2147483647,"appActiveTime":5,"lastPracticeTime":0},
                          "stepRecordMinList":[{"stepType":5,"stepProgress":40},{"stepType":19,"stepProgress":9}],
                          "achievementMinList":[{"key":5,"isCompleted":true,"isRewarded":true},{"key":2,"isCompleted":true}]})",
                      &manager);
    EXPECT_EQ(manager.miscRecord.lastLessonId, 12);
    EXPECT_EQ(manager.miscRecord.appActiveTime, 5);
    EXPECT_EQ(manager.miscRecord.lastPracticeTime, 888);
    EXPECT_EQ(manager.GetStepProgress(eStepType::TotalWordsMastered), 40);
    EXPECT_TRUE(manager.achievementList[1].isRewarded());
    EXPECT_EQ(manager.GetCompletedAchievementCount(), 1);

    manager.ResetData();
    EXPECT_EQ(manager.GetStepProgress(eStepType::TotalWordsMastered), 0);
    EXPECT_EQ(manager.GetCompletedAchievementCount(), 0);
    EXPECT_FALSE(manager.achievementList[1].isRewarded());
    EXPECT_EQ(manager.miscRecord.lastPracticeTime, 888);
}

TEST_F(AchievementManagerTest, ACounterGoesOnInTheNextScenesManager) {
    SceneManager& scenes = SceneManager::Get();
    const auto build = [this](Scene& next) {
        SceneObject& root = SceneObject::CreateRoot(next, "Canvas");
        Make(root);
    };
    scenes.Register("First", build);
    scenes.Register("Second", build);
    scenes.LoadScene("First");
    Frame();
    AchievementManager::instance->UpdateStep(eStepType::LessonComplete, 3);
    scenes.LoadScene("Second");
    Frame();
    EXPECT_EQ(AchievementManager::instance->GetStepProgress(eStepType::LessonComplete), 3);
}

TEST_F(AchievementManagerTest, WithoutASinglePopupLayerTheCompletionStandsWithoutABanner) {
    SceneObject::Create(*canvas, "SecondLayer").SetTag(PopupSettings::PopupLayerName);
    AchievementManager& manager = Make(*canvas);
    LogCapture log(LogLevel::Error);
    manager.UpdateStep(eStepType::LessonComplete, 5);
    EXPECT_TRUE(manager.achievementList[0].isCompleted());
    EXPECT_TRUE(FileSays("\"isCompleted\": true"));
    EXPECT_FALSE(AchievementPopup::instance);
    EXPECT_THAT(log.lines, Contains("AchievementPopup:CreateInstance() - There must be only ONE PopupLayer (tag "
                                    "'PopupLayer') on a scene but 2 found."));
}

TEST_F(AchievementManagerTest, TheSharedTableNamesEveryAchievementOnceWithTextsInTheTable) {
    const AchievementContent& content = AchievementContent::Get();
    EXPECT_EQ(content.stepRecordList.size(), std::size(StepTypeNames));
    EXPECT_EQ(content.rewardTypeIconList.size(), 3u);
    std::set<eAchievementId> keys;
    for (const Achievement& achievement : content.achievementList) {
        SCOPED_TRACE(Name(achievement.key, AchievementIdNames));
        keys.insert(achievement.key);
        EXPECT_NE(LocalizationTable::FindKey(achievement.name), nullptr);
        EXPECT_NE(LocalizationTable::FindKey(achievement.description), nullptr);
        EXPECT_GT(achievement.stepCount, 0);
        EXPECT_FALSE(achievement.icon.empty());
    }
    EXPECT_EQ(keys.size(), std::size(AchievementIdNames));
}

} // namespace
} // namespace tg::test
