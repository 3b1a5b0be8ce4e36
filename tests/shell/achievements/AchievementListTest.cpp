/*
 * Runs the achievements screen over real engine frames and checks its rows, the reward popup, the
 * ways back to the main scene and the summary line. Tests that need stored progress write the save
 * file first and then call Open(), which loads the scene. Rows are then looked up by achievement
 * key in the live scene tree. The last test skips the scene and wires a manager and a summary by
 * hand.
 */
#include "tests/shell/EconomyFixture.h"

#include "data/achievements/AchievementManager.h"
#include "data/achievements/AchievementTemplates.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "shell/achievements/AchievementList.h"
#include "shell/achievements/AchievementListItem.h"
#include "shell/achievements/AchievementProgress.h"
#include "shell/achievements/AchievementsScene.h"
#include "shell/localization/Localize.h"
#include "shell/menus/RewardPopup.h"
#include "shell/menus/UserMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace tg::test {
namespace {

using namespace AchievementSystem;

class AchievementListTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        AddAds();
        SceneManager::Get().Register("Achievements", AchievementsScene::Build);
        // The navigation test only needs a scene of this name to arrive in, so its builder stays
        // empty.
        SceneManager::Get().Register("Main", [](Scene&) {});
    }
    void Open() {
        SceneManager::Get().LoadScene("Achievements");
        Frames(2);
    }
    AchievementManager& Manager() { return *AchievementManager::instance; }
    // Searches by key, so no test depends on the order of the rows. Every child of the list
    // content has to carry an AchievementListItem, because the component is used as found. A key
    // without a row throws, which fails the test.
    AchievementListItem& Item(eAchievementId key) {
        for (SceneObject* row : Rows())
            if (auto* item = row->GetComponent<AchievementListItem>(); item->achievement->key == key) return *item;
        throw std::runtime_error("no row");
    }
    // The pointers are borrowed from the scene, so the list is built anew on each call and should
    // not be kept across a scene change.
    std::vector<SceneObject*> Rows() {
        std::vector<SceneObject*> rows;
        for (const auto& child : scene().Find("Canvas/List/Content")->Children()) rows.push_back(child.get());
        return rows;
    }
    // The rewarded container is asked first, so it wins if the completed one is active too. "?"
    // means that none of the three is active.
    static std::string Mode(const AchievementListItem& item) {
        if (item.rewardedContainer->ActiveSelf()) return "Rewarded";
        if (item.completedContainer->ActiveSelf()) return "Completed";
        return item.progressContainer->ActiveSelf() ? "Active" : "?";
    }
};

TEST_F(AchievementListTest, EachRowShowsItsProgressCappedAtItsCountItsRewardAndItsMode) {
    // Step type 5 feeds the word rows and type 6 the coin row. Key 2 is only completed, while key
    // 5 is completed and rewarded.
    WriteData("achivement.crypt", R"({"stepRecordMinList":[{"stepType":5,"stepProgress":350},{"stepType":6,"stepProgress":1500}],
        "achievementMinList":[{"key":2,"isCompleted":true},{"key":5,"isCompleted":true,"isRewarded":true}]})");
    Open();
    EXPECT_EQ(Rows().size(), 28u);
    struct Case {
        eAchievementId key;
        const char* progress;
        float fill;
        const char* reward;
        const char* mode;
    };
    // 350 words fill the 300 row to 300/300 with a fill of 1, while the 600 row shows 350/600,
    // about 0.583. Words300 stays "Active" although it is full, because no stored record marks it
    // completed.
    for (const Case c : {Case{eAchievementId::Words300, "300/300", 1, "+200", "Active"},
                         {eAchievementId::Words600, "350/600", 350.f / 600, "+1000", "Active"},
                         {eAchievementId::Coins4000, "1500/4000", 1500.f / 4000, "+30", "Active"},
                         {eAchievementId::NightOwl, "1/1", 1, "+100", "Completed"},
                         {eAchievementId::Words100, "100/100", 1, "+100", "Rewarded"}}) {
        AchievementListItem& item = Item(c.key);
        SCOPED_TRACE(item.achievement->name);
        EXPECT_EQ(item.progressLabel->text, c.progress);
        EXPECT_FLOAT_EQ(item.progressImage->fillAmount, c.fill);
        EXPECT_EQ(item.rewardLabel->text, c.reward);
        EXPECT_EQ(Mode(item), c.mode);
    }
    EXPECT_EQ(Item(eAchievementId::Words1000).title->Owner().GetComponent<Text>()->text, "1000 words");
    // The two are NightOwl and Words100: a rewarded achievement still counts as completed, a
    // merely full one does not.
    EXPECT_EQ(scene().Find("Canvas/Summary/Label")->GetComponent<Text>()->text, "2 of 28 completed");
}

TEST_F(AchievementListTest, ACollectedRewardIsPaidMarksTheRowAndIsWrittenAtOnce) {
    WriteData("achivement.crypt", R"({"achievementMinList":[{"key":2,"isCompleted":true}]})");
    Open();
    AchievementListItem& item = Item(eAchievementId::NightOwl);
    const int coins = Profile::instance().coin;
    item.ReceiveReward();
    RewardPopup& popup = *RewardPopup::instance;
    EXPECT_EQ(popup.coinRewardText->text, "+100");
    EXPECT_FLOAT_EQ(popup.multiplyFactor, 2);
    // Closing the popup collects the plain reward. The factor of 2 it displays is not applied, as
    // the balance of coins + 100 below shows.
    popup.Hide();
    EXPECT_EQ(Mode(item), "Rewarded");
    // No frame runs between Hide() and this read, so the write cannot be left to a later save. The
    // searched text includes line breaks and indentation and therefore depends on the layout and
    // key order of the file.
    EXPECT_NE(ReadData("achivement.crypt").find("\"key\": 2,\n            \"isCompleted\": true,\n            \"isRewarded\": true"),
              std::string::npos);
    RunSeconds(1);
    EXPECT_EQ(Profile::instance().coin, coins + 100);
}

TEST_F(AchievementListTest, TheBackKeyAndTheTopBarsBackButtonBothGoToMain) {
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key);
        // The pass before ended in "Main", so each pass opens the screen again.
        Open();
        if (key) {
            Input::KeyDown(Key::Escape);
            // The frame between press and release lets the engine see the key held down.
            Frame();
            Input::KeyUp(Key::Escape);
        } else {
            UserMenu::instance->OnBackButtonClick.Invoke();
        }
        RunSeconds(1.5);
        EXPECT_EQ(scene().Name(), "Main");
    }
}

TEST_F(AchievementListTest, TheSummaryOfAManagerWithoutAchievementsReadsNoneOfNone) {
    SceneObject& manager = SceneObject::Create(*canvas, "Manager");
    manager.AddComponent<AchievementManager>();
    SceneObject& summary = SceneObject::Create(*canvas, "Summary");
    auto& progress = summary.AddComponent<AchievementProgress>();
    Text& label = SceneObject::Create(summary, "Label").AddComponent<Text>();
    progress.progressLabel = &label.Owner().AddComponent<Localize>(
        Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), "ACHIEVEMENTS_PROGRESS",
        std::vector<StringParameter>{{"completed", ""}, {"total", ""}});
    Image& bar = summary.AddComponent<Image>();
    // Starting at half full proves that the component writes the bar. With a total of 0 the fill
    // has to come out as 0, not as the result of 0 / 0.
    bar.fillAmount = 0.5f;
    progress.progressImage = &bar;
    Frame();
    EXPECT_EQ(label.text, "0 of 0 completed");
    EXPECT_FLOAT_EQ(bar.fillAmount, 0);
}

} // namespace
} // namespace tg::test
