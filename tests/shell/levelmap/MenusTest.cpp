/*
 * Exercises the toolbar, the navigation menu and its drawer, for the most part inside a loaded
 * level map, by pressing buttons and reading the profile, the recorder's lines and which objects
 * are shown. Remote values and profile settings go in before Visit, since they decide how the
 * menus come up. The toolbar and the drawer are reached through a static instance, so a visit has
 * to come before their use.
 */
#include "tests/shell/levelmap/LevelMapFixture.h"

#include "tests/platform/core/LogCapture.h"

#include "platform/engine/Engine.h"
#include "shell/menus/NavigationDrawer.h"
#include "shell/menus/NavigationMenu.h"
#include "shell/menus/SideMenu.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Visual = ProfileEnums::QuestionVisualType;

// The toolbar and the drawer as the level map holds them.
class MenusTest : public LevelMapFixture {
protected:
    SideMenu& Toolbar() { return *SideMenu::instance; }
    static void Press(const Ref<ButtonAnimated>& button) {
        PointerEventData data;
        button->OnPointerClick(data);
    }
    // Compares whole lines, so a count of "sync" leaves out "sync done".
    int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(recorder.calls, call)); }
};

TEST_F(MenusTest, TheIllustrationSwitchCyclesThroughItsThreeModes) {
    Visit();
    std::vector<Visual> seen;
    for (int i = 0; i < 3; ++i) {
        Press(Toolbar().illustrationVisibleButton);
        seen.push_back(Profile::instance().questionVisual);
    }
    EXPECT_THAT(seen, ElementsAre(Visual::NoIllustration, Visual::NoLabel, Visual::Default));
}

TEST_F(MenusTest, TheRatingButtonShowsOnceAnySkillIsPastTheFirstLevel) {
    for (const int listen : {1, 2}) {
        // Listen alone is raised while the other skills stay put, so one skill past level 1 has to
        // be enough.
        Profile::instance().SetUserLevel(SkillType::Listen, listen);
        Visit();
        EXPECT_EQ(Toolbar().pleaseRateButton->Owner().ActiveSelf(), listen > 1) << listen;
    }
}

TEST_F(MenusTest, EachHideOfAToolbarPopupResumesOnceHoweverOftenItOpened) {
    Visit();
    int pauses = 0, resumes = 0;
    Toolbar().OnGamePause.Add([&] { ++pauses; });
    Toolbar().OnGameResume.Add([&] { ++resumes; });
    Press(Toolbar().messageButton);
    // The second press opens the same popup again with no hide between. If a press added a fresh
    // OnHide handler beside the old one, the single hide below would resume twice.
    Press(Toolbar().messageButton);
    EXPECT_EQ(pauses, 2);
    EXPECT_THAT(recorder.calls, Contains("SendMessagePopup General message"));
    NeighbourRecorder::Find(PopupLayer(), "SendMessagePopup")->OnHide.Invoke();
    EXPECT_EQ(resumes, 1);
}

TEST_F(MenusTest, WithoutAPauseLayerThePauseButtonDoesNothing) {
    Visit();
    int pauses = 0;
    Toolbar().OnGamePause.Add([&] { ++pauses; });
    // The listener is attached and the button is still pressed, so a count of 0 shows that the
    // missing layer stops the pause before its event is raised.
    Toolbar().pauseLayer = nullptr;
    Press(Toolbar().gamePauseButton);
    EXPECT_EQ(pauses, 0);
}

TEST_F(MenusTest, AutoSyncFollowsItsFrequencyAndRunsOneSyncAtATime) {
    struct Case {
        const char* remote;
        std::vector<std::string> atStart, afterFocusLossAndGain;
        int syncsTenMinutesLater;
    };
    const Case cases[] = {
        {R"({"auto_sync_frequency": 0})", {}, {}, 0},
        // The focus loss starts one sync; the gain right after finds it
        // running and starts none, so two never race; the next comes 600 s on.
        {R"({"auto_sync_frequency": 600})", {"sync"}, {"sync", "sync done"}, 1},
    };
    for (const Case& c : cases) {
        UseRemote(c.remote);
        recorder.calls.clear();
        Visit();
        EXPECT_EQ(recorder.calls, c.atStart) << c.remote;
        // Three seconds outlast the recorder's two-second sync, so the one begun at the start is
        // finished, and its lines are cleared, before the focus changes.
        Seconds(3);
        recorder.calls.clear();
        Engine::Get().NotifyFocus(false);
        Tick();
        Engine::Get().NotifyFocus(true);
        Seconds(3);
        EXPECT_EQ(recorder.calls, c.afterFocusLossAndGain) << c.remote;
        recorder.calls.clear();
        // About three seconds have gone since the focus loss, so 600 more cover one interval but
        // not a second. One sync is expected at a frequency of 600 and none at 0, which turns
        // automatic syncing off.
        Seconds(600);
        EXPECT_EQ(Count("sync"), c.syncsTenMinutesLater) << c.remote;
        // Leaving ends this toolbar, so the next case starts a new one under its own remote value.
        Load("Main");
    }
}

TEST_F(MenusTest, TheDrawerExistsByRemoteTextOrElseByTheLearnersSetting) {
    struct Case {
        bool ready;
        const char* remote;
        bool setting, drawer;
    };
    // Once the remote config is ready, "true" and "false" overrule the setting, and "default"
    // hands the choice back to it. While it isn't ready the text is ignored: "false" with a
    // setting of true still wants the drawer.
    for (const Case c : {Case{true, "true", false, true}, Case{true, "false", true, false},
                         Case{true, "default", true, true}, Case{true, "default", false, false},
                         Case{false, "false", true, true}})
        EXPECT_EQ(NavigationMenu::DrawerWanted(c.ready, c.remote, c.setting), c.drawer) << c.remote << c.setting;
}

TEST_F(MenusTest, RemoteTrueMovesFourToolbarButtonsIntoTheDrawer) {
    UseRemote(R"({"navigation_menu": "true"})");
    Visit();
    for (const auto& button : {Toolbar().customLessonButton, Toolbar().syncProgressButton, Toolbar().shareButton,
                               Toolbar().pleaseRateButton})
        EXPECT_FALSE(button->Owner().ActiveSelf()) << button->Owner().Name();
    ASSERT_TRUE(NavigationDrawer::instance);
    EXPECT_NE(NavigationDrawer::instance->container->Find("Content"), nullptr) << "this scene's menu in the drawer";
}

TEST_F(MenusTest, AMenuWithoutADrawerStaysOff) {
    Profile::instance().effects.showNavigationMenu = true;
    Scene& scene = SceneManager::Get().ActiveScene();
    SceneObject& object = SceneObject::CreateRoot(scene, "Menu");
    // Kept inactive while the component is added, so that the menu doesn't come up before the log
    // capture is in place.
    object.SetActive(false);
    auto& menu = object.AddComponent<NavigationMenu>();
    LogCapture log(LogLevel::Error);
    object.SetActive(true);
    Frames(2);
    EXPECT_THAT(log.lines, Contains("NavigationDrawer property of NavigationMenu cannot be null"));
    menu.ShowNavigationDrawer(); // nothing to show, nothing to break
}

TEST_F(MenusTest, ThePanelIsAtLeastItsWidestAndIsLaidOutAgainAfterARotation) {
    Profile::instance().effects.showNavigationMenu = true;
    Visit();
    NavigationDrawer& drawer = *NavigationDrawer::instance;
    // 1024 is the lower bound and holds at a width of 1080; a screen 6000 wide gets a panel of
    // 1200.
    EXPECT_FLOAT_EQ(drawer.PanelWidth(1080), 1024);
    EXPECT_FLOAT_EQ(drawer.PanelWidth(6000), 1200);
    const float portrait = drawer.container->Transform().sizeDelta.y;
    // Turning 1080 x 1920 on its side leaves less height, so the container must shrink, and its
    // hidden place must again lie exactly one container width to the left of the visible one.
    Engine::Get().SetScreenSize({1920, 1080});
    Tick();
    EXPECT_LT(drawer.container->Transform().sizeDelta.y, portrait);
    EXPECT_FLOAT_EQ(drawer.positionHidden.x, drawer.positionVisible.x - drawer.container->Transform().sizeDelta.x);
    // The engine is shared through Get(), so the portrait size is put back.
    Engine::Get().SetScreenSize({1080, 1920});
}

TEST_F(MenusTest, ASignedOutHeaderOffersLoginAndRegister) {
    Profile::instance().effects.showNavigationMenu = true;
    // With this email in the profile the header comes up as signed in: login is hidden and logout
    // shown, until logout is pressed and the drawer is shown again.
    Profile::instance().recoverEmail = "learner@example.org";
    Visit();
    NavigationMenu& menu = *scene().Find("Canvas/NavigationMenu")->GetComponent<NavigationMenu>();
    menu.ShowNavigationDrawer();
    EXPECT_FALSE(menu.loginButton->Owner().ActiveSelf());
    EXPECT_TRUE(menu.logoutButton->Owner().ActiveSelf());
    Press(menu.logoutButton);
    menu.ShowNavigationDrawer();
    EXPECT_TRUE(menu.loginButton->Owner().ActiveSelf());
    EXPECT_TRUE(menu.registerButton->Owner().ActiveSelf());
    EXPECT_FALSE(menu.editButton->Owner().ActiveSelf());
    EXPECT_FALSE(menu.profileEmailField->ActiveSelf());
}

} // namespace
} // namespace tg::test
