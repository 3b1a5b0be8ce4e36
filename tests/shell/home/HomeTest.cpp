#include "tests/shell/frame/FrameFixture.h"

#include "data/Profile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/frame/HintPopup.h"
#include "shell/home/HomeRank.h"
#include "shell/home/Main.h"
#include "shell/home/MainScene.h"
#include "shell/home/SettingsStandIn.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/widgets/ButtonAnimated.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using Gender = ProfileEnums::GenderType;

TEST(HomeRankTest, RanksAndTheCardFollowTheLadder) {
    const auto& ladder = Profile::instance().LevelCondtionList; // limits 3, 10, 25, ...
    struct Case {
        int words, rank;
        bool locked;
        int shownWords, shownLevel;
    };
    for (const Case& c : {Case{0, 1, true, 3, 1}, {2, 1, true, 1, 1}, {3, 1, false, 3, 1}, {9, 1, false, 3, 1},
                          {10, 2, false, 10, 2}}) {
        SCOPED_TRACE(c.words);
        const int rank = HomeRank::Of(ladder, c.words);
        EXPECT_EQ(rank, c.rank);
        const HomeRank::Card card = HomeRank::CardOf(ladder, rank, rank, c.words);
        EXPECT_EQ(card.statusKey, "MAIN_YOUR_LEVEL");
        EXPECT_EQ(card.locked, c.locked);
        EXPECT_EQ(card.words, c.shownWords);
        EXPECT_EQ(card.level, c.shownLevel);
        EXPECT_EQ(card.previousVisible, rank > 1);
    }
    const HomeRank::Card top = HomeRank::CardOf(ladder, 1, 10, 2);
    EXPECT_EQ(top.statusKey, "MAIN_LEVEL");
    EXPECT_FALSE(top.nextVisible);
    EXPECT_TRUE(top.previousVisible);
    EXPECT_EQ(top.nameKey, ladder.back().name);
}

TEST(HomeRankTest, AvatarsAboveTheRankAreLockedAndTintedByDayOnly) {
    EXPECT_EQ(HomeRank::AvatarPath(2, 1, Gender::Female), "Level Avatar/Locked/f/2");
    EXPECT_EQ(HomeRank::AvatarPath(1, 1, Gender::Male), "Level Avatar/Unlocked/m/1");
    EXPECT_EQ(HomeRank::AvatarTint(2, 1, false), Color::Rgba(51, 47, 59));
    EXPECT_EQ(HomeRank::AvatarTint(2, 1, true), Color::Rgba(255, 255, 255));
    EXPECT_EQ(HomeRank::AvatarTint(1, 2, false), Color::Rgba(255, 255, 255));
    EXPECT_NE(HomeRank::AvatarEmoji(5, Gender::Female), HomeRank::AvatarEmoji(5, Gender::Male));
}

TEST(HomeRankTest, ASkillBarOfACourseWithoutLevelsIsEmpty) {
    EXPECT_EQ(HomeRank::SkillFill(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(HomeRank::SkillFill(3, 12), 0.25f);
}

class HomeTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        SceneManager::Get().Register(Main::SceneName, MainScene::Build);
        SceneManager::Get().Register(SettingsStandIn::SceneName, SettingsStandIn::Build);
        SceneManager::Get().Register("LevelMap", [](Scene& s) { SceneObject::CreateRoot(s, "LevelMapStandIn"); });
        Profile& profile = Profile::instance();
        profile.DeleteProfileProgress();
        profile.isFirstTimeStart = false;
    }
    void Open() {
        SceneManager::Get().LoadScene(Main::SceneName);
        Ticks(30);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    void Press(double millisecondsAfterPrevious) {
        clock->AdvanceSeconds(millisecondsAfterPrevious / 1000);
        Input::KeyDown(Key::Escape);
        Frame();
        Input::KeyUp(Key::Escape);
        Frame();
    }
    Main& main() { return *scene().Find("Canvas/Main")->GetComponent<Main>(); }
    std::string ActiveName() { return SceneManager::Get().ActiveScene().Name(); }
    void Click(const Ref<ButtonAnimated>& button) {
        button->onClick.Invoke();
        Ticks(90);
    }
};

TEST_F(HomeTest, ANewLearnerPassesTheSetupStandInToTheHome) {
    Profile::instance().isFirstTimeStart = true;
    Open();
    Ticks(60);
    ASSERT_EQ(ActiveName(), "Settings");
    SettingsStandIn::FinishSetup();
    Ticks(120);
    EXPECT_EQ(ActiveName(), "Main");
    EXPECT_FALSE(Profile::instance().isFirstTimeStart);
}

TEST_F(HomeTest, TheRankCardBrowsesAndTheSkillButtonsOpenTheirMaps) {
    Open();
    Main& home = main();
    EXPECT_EQ(home.userLevel, 1);
    EXPECT_EQ(home.avatarPath, "Level Avatar/Unlocked/f/1");
    EXPECT_FALSE(home.previousButton->Owner().ActiveSelf());
    home.ShowNextLevel();
    home.ShowNextLevel(); // the first slide completes at once
    EXPECT_EQ(home.visibleLevel, 3);
    EXPECT_EQ(home.avatarPath, "Level Avatar/Locked/f/3");
    Ticks(40);
    EXPECT_TRUE(home.avatarImage->Owner().ActiveSelf());
    EXPECT_FALSE(home.tmpAvatarImage->Owner().ActiveSelf());
    EXPECT_EQ(home.avatarImage->color, Color::Rgba(51, 47, 59));
    EXPECT_TRUE(home.previousButton->Owner().ActiveSelf());

    Click(home.skillButtons[1]);
    EXPECT_EQ(LevelMap::skill, ProfileEnums::SkillType::Listen);
    EXPECT_EQ(ActiveName(), "LevelMap");
}

TEST_F(HomeTest, OneBackPressShowsTheToastAndADoublePressLeaves) {
    Open();
    Press(1000);
    ASSERT_TRUE(HintPopup::instance);
    EXPECT_EQ(HintPopup::instance->hintText->text, LocalizationManager::GetTranslation("POPUP_DOUBLE_TAP_TO_EXIT"));
    EXPECT_FALSE(Engine::Get().QuitRequested());
    Press(500);
    EXPECT_FALSE(Engine::Get().QuitRequested()) << "500 ms is a new single press";
    Press(499);
    EXPECT_TRUE(Engine::Get().QuitRequested());
}

} // namespace
} // namespace tg::test
