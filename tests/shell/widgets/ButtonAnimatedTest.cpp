#include "tests/shell/widgets/WidgetFixture.h"

#include "shell/widgets/ButtonAnimated.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace tg::test {
namespace {

using Type = ButtonAnimated::ButtonAnimationType;

class ButtonAnimatedTest : public WidgetFixture {
protected:
    ButtonAnimated& MakeButton(Type type = Type::None, bool withIcon = true) {
        SceneObject& object = Root("Button");
        object.Transform().SetSize({200, 80});
        auto& button = object.AddComponent<ButtonAnimated>();
        button.backgroundImage = &object.AddComponent<Image>();
        if (withIcon) {
            SceneObject& icon = SceneObject::Create(object, "Icon");
            button.iconImage = &icon.AddComponent<Image>();
        }
        button.labelText = &SceneObject::Create(object, "Label").AddComponent<Text>();
        button.stillAnimation = type;
        button.onClick.Add([this] { ++clicks; });
        button.onClickWhenNotInteractable.Add([this] { ++refusals; });
        return button;
    }
    // A press, a frame, a release and the frame that delivers the click,
    // through the pointer dispatcher.
    void Click(const ButtonAnimated& button) { Tap(button.Transform().WorldRect().Center()); }
    // The button moved below a new root that carries a canvas group.
    CanvasGroup& GroupAbove(ButtonAnimated& button) {
        SceneObject& panel = Root("Panel");
        button.Owner().SetParent(&panel);
        return panel.AddComponent<CanvasGroup>();
    }
    static Vector2 Scale(const ButtonAnimated& button) { return button.Transform().localScale; }

    int clicks = 0;
    int refusals = 0;
};

#define EXPECT_SCALE(button, sx, sy)               \
    do {                                           \
        EXPECT_NEAR(Scale(button).x, sx, 1e-3);    \
        EXPECT_NEAR(Scale(button).y, sy, 1e-3);    \
    } while (0)

TEST_F(ButtonAnimatedTest, ClickPulsesFromRestAndASecondClickSnapsTheFirst) {
    ButtonAnimated& button = MakeButton();
    Frame();
    Click(button); // the pulse has run the click's frame
    EXPECT_EQ(clicks, 1);
    Frames(8);
    EXPECT_SCALE(button, 0.7f, 0.7f);
    Frames(3);
    EXPECT_LT(Scale(button).x, 1.0f);
    Click(button);
    EXPECT_EQ(clicks, 2);
    // One frame of OutSine from rest, not from where the first pulse was:
    // the running pulse was completed.
    EXPECT_NEAR(Scale(button).x, 1 - 0.3f * std::sin(3.14159265f / 18), 1e-3);
    Frames(8);
    EXPECT_SCALE(button, 0.7f, 0.7f);
    Frames(9);
    EXPECT_SCALE(button, 1.2f, 1.2f);
    Frames(18);
    EXPECT_SCALE(button, 1.0f, 1.0f);
    EXPECT_EQ(refusals, 0);
}

TEST_F(ButtonAnimatedTest, ActionsRunWhenTheirAnimationEnds) {
    ButtonAnimated& button = MakeButton();
    Frame();
    const struct {
        void (ButtonAnimated::*animation)(ButtonAnimated::Action);
        double length;
    } cases[] = {{&ButtonAnimated::TweenPulse, 0.6},
                 {&ButtonAnimated::TweenHalfPulse, 0.45},
                 {&ButtonAnimated::TweenShake, 0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        int done = 0;
        (button.*c.animation)([&done] { ++done; });
        Seconds(c.length - 1.5 / 60);
        EXPECT_EQ(done, 0);
        Seconds(3.0 / 60);
        EXPECT_EQ(done, 1);
        EXPECT_SCALE(button, 1.0f, 1.0f);
        EXPECT_NEAR(button.Transform().anchoredPosition.x, 0, 1e-3);
    }
}

TEST_F(ButtonAnimatedTest, RefusedClickShakesAndNeverRaisesOnClick) {
    ButtonAnimated& button = MakeButton();
    button.Transform().anchoredPosition.x = 30;
    button.interactable(false);
    EXPECT_EQ(button.backgroundImage->color, Color::Rgba(204, 204, 204));
    EXPECT_EQ(button.iconImage->color, Color::Rgba(136, 136, 136));
    EXPECT_EQ(button.labelText->color, Color::Rgba(136, 136, 136));
    Frame();
    Click(button); // the shake has run the click's frame
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(refusals, 1);
    EXPECT_SCALE(button, 1.0f, 1.0f);
    Frames(5);
    EXPECT_NEAR(button.Transform().anchoredPosition.x, 30 - 40, 1e-3);
    Frames(6);
    EXPECT_NEAR(button.Transform().anchoredPosition.x, 30 + 40, 1e-3);
    Seconds(0.5);
    EXPECT_NEAR(button.Transform().anchoredPosition.x, 30, 1e-3);

    button.shakeWhenNotInteractable = false;
    Click(button);
    EXPECT_EQ(refusals, 2);
    EXPECT_FALSE(button.shakeSequence->IsActive());

    button.interactable(true);
    EXPECT_EQ(button.backgroundImage->color, Color::Rgba(244, 131, 125));
    EXPECT_EQ(button.labelText->color, Color::White());
}

TEST_F(ButtonAnimatedTest, AGroupThatIsNotInteractableMakesTheButtonRefuseAndGreysIt) {
    ButtonAnimated& button = MakeButton();
    CanvasGroup& group = GroupAbove(button);
    Frame();
    group.interactable = false;
    Frame(); // the colours follow at the frame's end
    EXPECT_TRUE(button.interactable());
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.backgroundImage->color, Color::Rgba(204, 204, 204));
    EXPECT_EQ(button.labelText->color, Color::Rgba(136, 136, 136));
    Click(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(button.shakeSequence && button.shakeSequence->IsActive());
    EXPECT_FALSE(button.pulseSequence);

    group.interactable = true;
    Frame();
    EXPECT_EQ(button.backgroundImage->color, Color::Rgba(244, 131, 125));
    EXPECT_EQ(button.labelText->color, Color::White());
    Click(button);
    EXPECT_EQ(clicks, 1);

    // A group below that ignores its parents lets the button interact again.
    group.interactable = false;
    SceneObject& inner = SceneObject::Create(group.Owner(), "Inner");
    button.Owner().SetParent(&inner);
    inner.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    Click(button);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button.backgroundImage->color, Color::Rgba(244, 131, 125));
}

TEST_F(ButtonAnimatedTest, WideTallWaitsItsRandomDelayThenLoopsWithout) {
    auto random = Script({0.5f});
    ButtonAnimated& button = MakeButton(Type::WideTall);
    Seconds(0.5); // the first frame starts the button and its idle animation
    EXPECT_EQ(random->RemainingFloats(), 0u);
    EXPECT_SCALE(button, 1.0f, 1.0f);
    Seconds(1);
    EXPECT_SCALE(button, 1.05f, 0.95f);
    Seconds(1);
    EXPECT_SCALE(button, 0.95f, 1.05f);
    Seconds(1);
    EXPECT_SCALE(button, 1.0f, 1.0f);
    Seconds(1); // the next cycle has no delay
    EXPECT_SCALE(button, 1.05f, 0.95f);
}

TEST_F(ButtonAnimatedTest, RotateTurnsTheIconAfterAFreshRandomDelayEachCycle) {
    auto random = Script({2.0f, 1.0f});
    ButtonAnimated& button = MakeButton(Type::Rotate);
    const auto rotation = [&] { return button.iconImage->Transform().localRotation; };
    Seconds(2.0);
    EXPECT_NEAR(rotation(), 0, 1e-3);
    Seconds(0.2);
    EXPECT_NEAR(rotation(), 10, 1e-3);
    Seconds(0.2);
    EXPECT_NEAR(rotation(), -10, 1e-3);
    Seconds(0.1);
    EXPECT_NEAR(rotation(), 0, 1e-3);
    EXPECT_EQ(random->RemainingFloats(), 0u);
    Seconds(1.2);
    EXPECT_NEAR(rotation(), 10, 1e-3);
    EXPECT_SCALE(button, 1.0f, 1.0f);
}

TEST_F(ButtonAnimatedTest, RotateWithoutAnImageBelowHasNoIdleAnimation) {
    Script({0.0f});
    ButtonAnimated& button = MakeButton(Type::Rotate, false);
    Frame();
    EXPECT_EQ(button.stillAnimationSequence, nullptr);
}

TEST_F(ButtonAnimatedTest, RestingButtonFinishesItsCycleWaitsAndResumesWithinASecond) {
    // Not interactable itself or by a canvas group above, or idle motion
    // switched off by the learner.
    enum class By { Flag, Group, Effect };
    for (By by : {By::Flag, By::Group, By::Effect}) {
        SCOPED_TRACE(static_cast<int>(by));
        ButtonAnimated& button = MakeButton(Type::ZoomIn);
        CanvasGroup& group = GroupAbove(button);
        Seconds(0.1);
        const auto rest = [&](bool resting) {
            switch (by) {
            case By::Flag: button.interactable(!resting); break;
            case By::Group: group.interactable = !resting; break;
            case By::Effect: Profile::instance().effects.animateStillButton = !resting; break;
            }
        };
        rest(true);
        Seconds(0.15);
        EXPECT_SCALE(button, 1.1f, 1.1f); // the current cycle goes on
        Seconds(0.25);
        EXPECT_SCALE(button, 1.0f, 1.0f);
        Seconds(3.3);
        EXPECT_SCALE(button, 1.0f, 1.0f);
        rest(false);
        float largest = 1;
        for (int i = 0; i < 75; ++i) {
            Frame();
            largest = std::max(largest, Scale(button).x);
        }
        EXPECT_NEAR(largest, 1.1f, 0.01f);
        Destroy(group.Owner());
        Frame();
    }
}

TEST_F(ButtonAnimatedTest, CompleteAnimationsSnapsEveryRunningAnimation) {
    ButtonAnimated& button = MakeButton();
    Frame();
    int done = 0;
    button.TweenPulse([&done] { ++done; });
    button.TweenShake([&done] { ++done; });
    Seconds(0.1);
    button.CompleteAnimations();
    EXPECT_EQ(done, 2);
    EXPECT_SCALE(button, 1.0f, 1.0f);
    EXPECT_NEAR(button.Transform().anchoredPosition.x, 0, 1e-3);
}

} // namespace
} // namespace tg::test
