#include "tests/shell/widgets/WidgetFixture.h"

#include "shell/widgets/SwipeManager.h"

#include "platform/engine/Input.h"

#include <string>

namespace tg::test {
namespace {

class SwipeManagerTest : public WidgetFixture {
protected:
    SwipeManager& MakeSwipes() {
        auto& swipes = Root("Swipes").AddComponent<SwipeManager>();
        swipes.OnSwipeLeft.Add([this] { raised += "L"; });
        swipes.OnSwipeRight.Add([this] { raised += "R"; });
        swipes.OnSwipeUp.Add([this] { raised += "U"; });
        swipes.OnSwipeDown.Add([this] { raised += "D"; });
        Frame();
        return swipes;
    }
    // Down, a move half-way, and up `seconds` later on the local clock.
    void Swipe(Vector2 from, Vector2 to, double seconds, int finger = 0) {
        Input::PointerDown(finger, from);
        Frame();
        Input::PointerMove(finger, Lerp(from, to, 0.5f));
        Frame();
        clock->AdvanceSeconds(seconds);
        Input::PointerUp(finger, to);
        Frame();
    }

    std::string raised; // the callbacks in the order raised
};

TEST_F(SwipeManagerTest, RaisesOnlyPastTheTravelAndWithinTheTime) {
    const struct {
        Vector2 delta;
        double seconds;
        const char* raised;
    } cases[] = {
        {{-50, 0}, 0.1, ""},    {{-51, 0}, 0.1, "L"},   {{51, 0}, 0.1, "R"},    {{0, 51}, 0.1, "U"},
        {{0, -51}, 0.1, "D"},   {{0, 50}, 0.1, ""},     {{60, -60}, 0.1, "RD"}, {{-51, 0}, 0.3, "L"},
        {{-200, 0}, 0.31, ""},
    };
    MakeSwipes();
    for (const auto& c : cases) {
        raised.clear();
        Swipe({500, 900}, Vector2{500, 900} + c.delta, c.seconds);
        EXPECT_EQ(raised, c.raised) << c.delta.x << "," << c.delta.y << " in " << c.seconds << " s";
    }
}

TEST_F(SwipeManagerTest, NotInteractableRaisesNothingUntilSwitchedBackOn) {
    SwipeManager& swipes = MakeSwipes();
    swipes.interactable = false;
    Swipe({500, 900}, {300, 900}, 0.1);
    EXPECT_EQ(raised, "");
    swipes.interactable = true;
    Swipe({500, 900}, {300, 900}, 0.1);
    EXPECT_EQ(raised, "L");
}

// The mouse is finger 0 and also drives the mouse-button reads: one gesture,
// one callback. So are fingers of a touch screen, and a press and release
// within one frame.
TEST_F(SwipeManagerTest, EachPointerGestureRaisesOnce) {
    MakeSwipes();
    Swipe({500, 900}, {700, 900}, 0.1);
    EXPECT_EQ(raised, "R");
    Swipe({500, 900}, {300, 900}, 0.1, 3);
    EXPECT_EQ(raised, "RL");
    Input::PointerDown(0, {500, 900});
    Input::PointerUp(0, {500, 1000});
    Frame();
    EXPECT_EQ(raised, "RLU");
}

} // namespace
} // namespace tg::test
