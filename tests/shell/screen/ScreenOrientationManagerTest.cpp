/*
 * Drives the orientation manager through the shared Screen, Engine and Profile singletons and
 * checks both the resulting orientation and what is written back. The profile supplies the setting
 * and the last orientation. Making a manager forces the stored orientation, a following frame lets
 * the screen report it and the setting is applied after that, while later frames save changes.
 * Tests therefore fill in the profile before they make the manager.
 */
#include "tests/platform/core/LogCapture.h"
#include "tests/shell/screen/ScreenFixture.h"

#include "shell/screen/ScreenOrientationManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace tg::test {
namespace {

using O = ScreenOrientation;
using Setting = Profile::ScreenOrientationType;
// This order gives the indexes their meaning in Autorotations() and in the expected rotation
// tables, so all of them must change together.
constexpr std::array<O, 4> kFour{O::Portrait, O::PortraitUpsideDown, O::LandscapeLeft, O::LandscapeRight};

class ScreenOrientationManagerTest : public ScreenFixture {
protected:
    Screen& screen() { return Screen::Get(); }
    Vector2 size() { return Engine::Get().ScreenSize(); }
    std::array<bool, 4> Autorotations() {
        std::array<bool, 4> allowed{};
        for (std::size_t i = 0; i < kFour.size(); ++i) allowed[i] = screen().AutorotateTo(kFour[i]);
        return allowed;
    }
    // Makes a manager and runs the one frame it needs to become ready when the window turns at
    // once. Tests that look at the state before that frame call Make directly.
    ScreenOrientationManager& Start() {
        auto& manager = Make<ScreenOrientationManager>("ScreenOrientationManager");
        Frame();
        return manager;
    }
};

TEST_F(ScreenOrientationManagerTest, TheSettingAndTheDevicesLockDecideTheOrientationAndTheRotations) {
    struct Case {
        Setting setting;
        bool deviceAutoRotation;
        O from, to;
        std::array<bool, 4> rotations; // Portrait, upside down, LandscapeLeft, LandscapeRight
    };
    // With the device's auto-rotation off, all four rotations are refused, yet the setting still
    // picks the orientation. An orientation that already fits is kept: Landscape leaves
    // LandscapeRight alone but turns Portrait or PortraitUpsideDown into LandscapeLeft. Portland
    // keeps whatever it starts from.
    const Case cases[] = {
        {Setting::Portrait, true, O::Portrait, O::Portrait, {true, true, false, false}},
        {Setting::Portrait, true, O::LandscapeRight, O::Portrait, {true, true, false, false}},
        {Setting::Portrait, false, O::LandscapeLeft, O::Portrait, {false, false, false, false}},
        {Setting::Landscape, true, O::Portrait, O::LandscapeLeft, {false, false, true, true}},
        {Setting::Landscape, false, O::PortraitUpsideDown, O::LandscapeLeft, {false, false, false, false}},
        {Setting::Landscape, false, O::LandscapeRight, O::LandscapeRight, {false, false, false, false}},
        {Setting::Portland, true, O::PortraitUpsideDown, O::PortraitUpsideDown, {true, true, true, true}},
        {Setting::Portland, true, O::LandscapeLeft, O::LandscapeLeft, {true, true, true, true}},
        {Setting::Portland, false, O::LandscapeRight, O::LandscapeRight, {false, false, false, false}},
        {Setting::Portland, false, O::Portrait, O::Portrait, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << int(c.setting) << ", auto-rotation "
                                        << c.deviceAutoRotation << ", from " << int(c.from));
        profile().screenOrientation = c.setting;
        screen().SetDeviceAutoRotation(c.deviceAutoRotation);
        // The starting orientation must be in place before the update, because the result depends
        // on it.
        screen().SetOrientation(c.from);
        ScreenOrientationManager::UpdateScreenOrientation();
        EXPECT_EQ(screen().Orientation(), c.to);
        EXPECT_EQ(size().y > size().x, IsPortrait(c.to)) << "the window has the orientation's shape";
        EXPECT_EQ(Autorotations(), c.rotations);
    }
}

TEST_F(ScreenOrientationManagerTest, StartUpForcesTheLastOrientationFirstAndAppliesTheSettingOnlyOnceItShows) {
    profile().lastScreenOrientation = static_cast<int>(O::LandscapeRight);
    profile().screenOrientation = Setting::Portrait;
    std::vector<Vector2> resizes;
    // Records each requested size and passes it on to the engine, so the window really takes the
    // new shape. Without the SetScreenSize call the screen would seem not to turn.
    screen().SetWindowResizer([&](int width, int height) {
        resizes.push_back({float(width), float(height)});
        Engine::Get().SetScreenSize(resizes.back());
    });

    ScreenOrientationManager& manager = Make<ScreenOrientationManager>("ScreenOrientationManager");
    EXPECT_EQ(screen().Orientation(), O::LandscapeRight) << "forced when the manager comes into being";
    ASSERT_EQ(resizes.size(), 1u);
    EXPECT_EQ(resizes[0].x, 1920);
    EXPECT_EQ(resizes[0].y, 1080);
    EXPECT_FALSE(manager.isReady);
    // Focus comes back while isReady is still false, so the setting has to wait. The two resizes
    // counted at the end are one for the forced landscape and one for the setting's portrait after
    // the frame.
    Engine::Get().NotifyFocus(false);
    Engine::Get().NotifyFocus(true);

    Frame();
    EXPECT_TRUE(manager.isReady) << "the screen reported it at the end of the first frame";
    EXPECT_EQ(screen().Orientation(), O::Portrait) << "then the setting";
    EXPECT_EQ(resizes.size(), 2u) << "the focus change before did not apply it";
}

TEST_F(ScreenOrientationManagerTest, AScreenThatDoesNotTurnIsWaitedForAboutASecond) {
    profile().lastScreenOrientation = static_cast<int>(O::LandscapeLeft);
    profile().screenOrientation = Setting::Landscape;
    screen().SetWindowResizer([](int, int) {}); // a window that keeps its size
    LogCapture log(LogLevel::Warning);

    ScreenOrientationManager& manager = Make<ScreenOrientationManager>("ScreenOrientationManager");
    // The limit of 600 frames is ten times the expected wait: about 60 frames, or one second at 60
    // frames a second. Being ready then means the manager gave up waiting, which the warning below
    // confirms.
    const int frames = FramesUntil([&] { return manager.isReady; }, 600);
    EXPECT_TRUE(manager.isReady);
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(
                               "ScreenOrientationManager:SetOrientation() the screen did not turn")));
}

TEST_F(ScreenOrientationManagerTest, OnlyTheFourRealOrientationsAreForcedAtStartUp) {
    // None of these integers is one of the four orientations; 0 and -1 lie below 1, the value the
    // fixture stores for portrait.
    for (const int stored : {0, 5, 9, -1}) {
        SCOPED_TRACE(stored);
        SceneManager::Get().Reset();
        profile().lastScreenOrientation = stored;
        LogCapture log;
        ScreenOrientationManager& manager = Make<ScreenOrientationManager>("ScreenOrientationManager");
        // No frame has run since Make, so with nothing forced the manager must be ready as soon as
        // it exists.
        EXPECT_TRUE(manager.isReady) << "nothing to wait for";
        EXPECT_EQ(screen().Orientation(), O::Portrait);
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST_F(ScreenOrientationManagerTest, RemembersEachNewOrientationInTheSavedProfile) {
    profile().lastScreenOrientation = static_cast<int>(O::PortraitUpsideDown);
    ScreenOrientationManager& manager = Start();
    EXPECT_EQ(manager.lastScreenOrientation, O::PortraitUpsideDown);
    ASSERT_TRUE(DataExists("profile.crypt")) << "the first frame always saves";
    // Deleting the file turns its existence into a probe: it can only come back if a later frame
    // saves the profile.
    std::filesystem::remove(DataFolder::File("profile.crypt"));

    Frame();
    EXPECT_FALSE(DataExists("profile.crypt")) << "no change, no save";

    Engine::Get().SetScreenSize({1920, 1080}); // the user made the window wide
    Frame();
    // The wide window is read as LandscapeLeft, and one frame carries that into the manager's
    // field, the profile and the file.
    EXPECT_EQ(manager.lastScreenOrientation, O::LandscapeLeft);
    EXPECT_EQ(profile().lastScreenOrientation, static_cast<int>(O::LandscapeLeft));
    EXPECT_TRUE(DataExists("profile.crypt"));
}

TEST_F(ScreenOrientationManagerTest, RegainedFocusAppliesTheSettingAgain) {
    profile().screenOrientation = Setting::Portrait;
    Start();
    // The wide window contradicts the Portrait setting. It has to stay that way through the focus
    // loss and a frame, so that the return to portrait can be put down to the regained focus.
    Engine::Get().SetScreenSize({1920, 1080});
    Engine::Get().NotifyFocus(false);
    Frame();
    EXPECT_EQ(screen().Orientation(), O::LandscapeLeft) << "losing focus changes nothing";
    Engine::Get().NotifyFocus(true);
    Frame();
    EXPECT_EQ(screen().Orientation(), O::Portrait);
}

TEST_F(ScreenOrientationManagerTest, EveryManagerMadeStaysAcrossScenesAndRuns) {
    // Held as a Ref so that the test can ask, after the scene change, whether the first manager
    // still exists.
    Ref<ScreenOrientationManager> first = &Start();
    Ref<ScreenOrientationManager> second;
    SceneManager::Get().Register("Next", [&second](Scene& next) {
        second = &SceneObject::CreateRoot(next, "ScreenOrientationManager").AddComponent<ScreenOrientationManager>();
    });
    SceneManager::Get().LoadScene("Next");
    Frames(2);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isReady);
    // One root for each manager: the second joins the first in the persistent scene and does not
    // replace it. Both must then follow the same window change.
    EXPECT_EQ(SceneManager::Get().PersistentScene().Roots().size(), 2u);
    Engine::Get().SetScreenSize({1920, 1080});
    Frame();
    EXPECT_EQ(first->lastScreenOrientation, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(second->lastScreenOrientation, ScreenOrientation::LandscapeLeft);
}

} // namespace
} // namespace tg::test
