#include "FrameFixture.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "shell/frame/BackButtonManager.h"

#include <gmock/gmock.h>

#include <climits>

namespace tg::test {
namespace {

using ::testing::ElementsAre;
using Tap = BackButtonManager::TapType;

class BackButtonManagerTest : public FrameFixture {
protected:
    void Press(double millisecondsAfterPrevious = 1000) {
        clock->AdvanceSeconds(millisecondsAfterPrevious / 1000);
        Input::KeyDown(Key::Escape);
        Frame();
        Input::KeyUp(Key::Escape);
    }
    void Register(const std::string& name, Tap type, int counter = INT_MAX) {
        BackButtonManager::instance().Add({name, [this, name] { ran.push_back(name); }, type, counter});
    }
    std::vector<std::string> ran;
};

TEST_F(BackButtonManagerTest, APressWithin500MillisecondsOfThePreviousIsDouble) {
    Register("single", Tap::Single);
    Register("double", Tap::Double);
    Press(); // the first press is always single
    Press(499);
    Press(499); // a third quick press is double again
    Press(500);
    EXPECT_THAT(ran, ElementsAre("single", "double", "double", "single"));
}

TEST_F(BackButtonManagerTest, EveryMatchingEntryRunsNewestFirstAndCountsDown) {
    Register("HintPopup", Tap::Single);
    Register("back", Tap::Single, 1);
    Register("other", Tap::Double);
    Press();
    Press(1000);
    EXPECT_THAT(ran, ElementsAre("back", "HintPopup", "HintPopup"));
}

TEST_F(BackButtonManagerTest, AddReplacesInPlaceAndRemoveOfAnAbsentNameDoesNothing) {
    Register("a", Tap::Single);
    Register("b", Tap::Single);
    BackButtonManager::instance().Add({"a", [this] { ran.push_back("a2"); }, Tap::Single, INT_MAX});
    BackButtonManager::instance().Remove("A"); // names compare case-sensitively
    BackButtonManager::instance().Remove("missing");
    Press();
    EXPECT_THAT(ran, ElementsAre("b", "a2"));
}

TEST_F(BackButtonManagerTest, ActionsThatEditTheListDuringThePressAreSafe) {
    // The newest removes an older one and appends another; the walk skips the
    // removed entry and leaves the new one for the next press.
    Register("old", Tap::Single);
    Register("victim", Tap::Single);
    BackButtonManager::instance().Add({"editor",
                                       [this] {
                                           ran.push_back("editor");
                                           BackButtonManager::instance().Remove("victim");
                                           Register("late", Tap::Single, 1);
                                       },
                                       Tap::Single, 1});
    Press();
    EXPECT_THAT(ran, ElementsAre("editor", "old"));
    ran.clear();
    Press();
    EXPECT_THAT(ran, ElementsAre("late", "old"));
}

TEST_F(BackButtonManagerTest, AnActionThatReplacesItselfKeepsItsReplacement) {
    BackButtonManager::instance().Add({"back",
                                       [this] {
                                           ran.push_back("first");
                                           Register("back", Tap::Single, 1);
                                       },
                                       Tap::Single, 1});
    Press();
    Press();
    Press();
    EXPECT_THAT(ran, ElementsAre("first", "back"));
}

TEST_F(BackButtonManagerTest, TheManagerBelongsToTheSceneAndARemadeOneStartsEmpty) {
    SceneManager::Get().Register("Next", [](Scene&) {});
    Register("a", Tap::Single);
    EXPECT_EQ(&BackButtonManager::instance().Owner().GetScene(), &scene());
    SceneManager::Get().LoadScene("Next");
    Frame();
    Press();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(BackButtonManager::instance().Owner().Name(), "BackButtonManager");
}

} // namespace
} // namespace tg::test
