#include "FrameFixture.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "shell/frame/BackButtonManager.h"

#include <gmock/gmock.h>

#include <climits>

namespace tg::test {
namespace {

using ::testing::ElementsAre;
using TapType = BackButtonManager::TapType;

class BackButtonManagerTest : public FrameFixture {
protected:
    void Press(double millisecondsAfterPrevious = 1000) {
        clock->AdvanceSeconds(millisecondsAfterPrevious / 1000);
        Input::KeyDown(Key::Escape);
        Frame();
        Input::KeyUp(Key::Escape);
    }
    void Register(const std::string& name, TapType type, int counter = INT_MAX) {
        BackButtonManager::instance().Add({name, [this, name] { ran.push_back(name); }, type, counter});
    }
    std::vector<std::string> ran;
};

TEST_F(BackButtonManagerTest, APressWithin500MillisecondsOfThePreviousIsDouble) {
    Register("single", TapType::Single);
    Register("double", TapType::Double);
    Press(); // the first press is always single
    Press(499);
    Press(499); // a third quick press is double again
    Press(500);
    EXPECT_THAT(ran, ElementsAre("single", "double", "double", "single"));
}

TEST_F(BackButtonManagerTest, EveryMatchingEntryRunsNewestFirstAndCountsDown) {
    Register("HintPopup", TapType::Single);
    Register("back", TapType::Single, 1);
    Register("other", TapType::Double);
    Press();
    Press(1000);
    EXPECT_THAT(ran, ElementsAre("back", "HintPopup", "HintPopup"));
}

TEST_F(BackButtonManagerTest, AddReplacesInPlaceAndRemoveOfAnAbsentNameDoesNothing) {
    Register("a", TapType::Single);
    Register("b", TapType::Single);
    BackButtonManager::instance().Add({"a", [this] { ran.push_back("a2"); }, TapType::Single, INT_MAX});
    BackButtonManager::instance().Remove("A"); // names compare case-sensitively
    BackButtonManager::instance().Remove("missing");
    Press();
    EXPECT_THAT(ran, ElementsAre("b", "a2"));
}

TEST_F(BackButtonManagerTest, ActionsThatEditTheListDuringThePressAreSafe) {
    // The newest removes an older one and appends another; the walk skips the
    // removed entry and leaves the new one for the next press.
    Register("old", TapType::Single);
    Register("victim", TapType::Single);
    BackButtonManager::instance().Add({"editor",
                                       [this] {
                                           ran.push_back("editor");
                                           BackButtonManager::instance().Remove("victim");
                                           Register("late", TapType::Single, 1);
                                       },
                                       TapType::Single, 1});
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
                                           Register("back", TapType::Single, 1);
                                       },
                                       TapType::Single, 1});
    Press();
    Press();
    Press();
    EXPECT_THAT(ran, ElementsAre("first", "back"));
}

TEST_F(BackButtonManagerTest, TheManagerBelongsToTheSceneAndARemadeOneStartsEmpty) {
    SceneManager::Get().Register("Next", [](Scene&) {});
    Register("a", TapType::Single);
    EXPECT_EQ(&BackButtonManager::instance().Owner().GetScene(), &scene());
    SceneManager::Get().LoadScene("Next");
    Frame();
    Press();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(BackButtonManager::instance().Owner().Name(), "BackButtonManager");
}

} // namespace
} // namespace tg::test
