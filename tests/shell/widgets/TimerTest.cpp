#include "tests/shell/widgets/WidgetFixture.h"

#include "shell/widgets/Timer.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tg::test {
namespace {

class TimerTest : public WidgetFixture {
protected:
    Timer& MakeTimer() {
        SceneObject& object = Root("Timer");
        auto& timer = object.AddComponent<Timer>();
        timer.progressImage = &SceneObject::Create(object, "Fill").AddComponent<Image>();
        timer.progressText = &SceneObject::Create(object, "Label").AddComponent<Text>();
        timer.OnTimeout.Add([this] { ++timeouts; });
        return timer;
    }
    // Frames of 0.1 s: one tick each.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame(0.1);
    }
    int timeouts = 0;
};

TEST_F(TimerTest, TenSecondsTimeOutAfterAHundredTicksShowingTheWholeSeconds) {
    Timer& timer = MakeTimer();
    Frame();
    EXPECT_EQ(timer.progressText->text, "10");
    Ticks(99);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(timer.progressText->text, "1");
    Ticks(1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(timer.progressText->text, "0");
    Ticks(20);
    EXPECT_EQ(timeouts, 1);
    EXPECT_NEAR(timer.progressImage->fillAmount, 0, 1e-4);
}

TEST_F(TimerTest, PausedOrUnfocusedItNeverTimesOut) {
    Timer& timer = MakeTimer();
    Frame();
    Ticks(15);
    timer.Pause();
    Ticks(200);
    EXPECT_EQ(timer.progressText->text, "9");
    EXPECT_EQ(timeouts, 0);
    timer.Resume();
    timer.OnApplicationFocus(false);
    Ticks(1); // the tick already waiting ends
    const float frozen = timer.time;
    Ticks(200);
    EXPECT_EQ(timer.time, frozen);
    EXPECT_EQ(timeouts, 0);
    timer.OnApplicationFocus(true);
    Ticks(100);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(TimerTest, AddTimeRaisesBothTimesAndRefreshes) {
    Timer& timer = MakeTimer();
    Frame();
    Ticks(70);
    EXPECT_NEAR(timer.time, 3, 1e-4);
    timer.AddTime(10);
    EXPECT_EQ(timer.timeAmount, 20);
    EXPECT_NEAR(timer.time, 13, 1e-4);
    EXPECT_EQ(timer.progressText->text, "13");
    Ticks(8);
    EXPECT_NEAR(timer.progressImage->fillAmount, 13.0f / 20, 1e-3);
}

TEST_F(TimerTest, ResetKeepsTheShownValueUntilTheNextWholeSecond) {
    Timer& timer = MakeTimer();
    timer.timeAmount = 5;
    Frame();
    Ticks(15); // 3.5 left, "4" shown
    timer.progressText->text = "marker";
    timer.timeAmount = 4;
    timer.ResetTime(true); // 4 is the value shown last
    Ticks(5);
    EXPECT_EQ(timer.progressText->text, "marker");
    Ticks(6);
    EXPECT_EQ(timer.progressText->text, "3");
}

} // namespace
} // namespace tg::test
