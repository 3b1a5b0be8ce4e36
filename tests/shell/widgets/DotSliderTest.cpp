#include "tests/shell/widgets/WidgetFixture.h"

#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DotSlider.h"

#include "platform/ui/Image.h"

namespace tg::test {
namespace {

class DotSliderTest : public WidgetFixture {
protected:
    // Five dots showing `startProgress`, set before the slider awakes or at once after.
    DotSlider& MakeSlider(int startProgress, bool beforeAwake = false) {
        SceneObject& object = Root("Slider");
        object.SetActive(false); // wire it before it awakes
        for (int i = 0; i < 5; ++i) SceneObject::Create(object, "Dot").AddComponent<Image>().sprite = Empty();
        SceneObject::Create(object, "NoDot");
        auto& slider = object.AddComponent<DotSlider>();
        slider.fullSprite = Full();
        slider.emptySprite = Empty();
        slider.decreaseButton = &Root("Minus").AddComponent<ButtonAnimated>();
        slider.increaseButton = &Root("Plus").AddComponent<ButtonAnimated>();
        if (beforeAwake) slider.SetProgress(startProgress);
        slider.OnChange.Add([this] { ++changes; });
        object.SetActive(true);
        if (!beforeAwake) slider.SetProgress(startProgress);
        changes = 0;
        return slider;
    }
    static Sprite Full() { return Sprite{nullptr, {0, 0, 1, 1}}; }
    static Sprite Empty() { return Sprite{nullptr, {1, 0, 1, 1}}; }
    static bool ShowsFull(const DotSlider& slider, int dot) { return slider.itemList[dot].image->sprite.rect.x == 0; }
    static float DotScale(const DotSlider& slider, int dot) {
        return slider.itemList[dot].image->Transform().localScale.x;
    }

    int changes = 0;
};

TEST_F(DotSliderTest, TakesImageChildrenAsDotsAndClampsItsStart) {
    DotSlider& slider = MakeSlider(9, true);
    EXPECT_EQ(slider.itemList.size(), 5u);
    EXPECT_EQ(slider.max, 5);
    EXPECT_EQ(slider.progress(), 5);
}

TEST_F(DotSliderTest, ChangedDotsBounceInTurnFromTheSideOfTheChange) {
    const struct {
        int from, to;
        int order[3]; // dots by their delay: 0, 0.2, 0.4
    } cases[] = {{1, 4, {1, 2, 3}}, {4, 1, {3, 2, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        DotSlider& slider = MakeSlider(c.from);
        slider.progress(c.to);
        EXPECT_EQ(changes, 1);
        ASSERT_EQ(slider.progressSequenceList.size(), 3u);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(slider.progressSequenceList.count(c.order[k]), 1u);
        Seconds(0.1);
        EXPECT_LT(DotScale(slider, c.order[0]), 1);
        EXPECT_EQ(DotScale(slider, c.order[1]), 1);
        Seconds(0.2);
        EXPECT_LT(DotScale(slider, c.order[1]), 1);
        EXPECT_EQ(DotScale(slider, c.order[2]), 1);
        EXPECT_EQ(ShowsFull(slider, c.order[0]), c.to > c.from); // swapped at the smallest size
        EXPECT_EQ(ShowsFull(slider, c.order[2]), c.to < c.from);
        Seconds(1.5);
        for (int dot = 0; dot < 5; ++dot) {
            EXPECT_EQ(ShowsFull(slider, dot), dot < c.to) << dot;
            EXPECT_EQ(DotScale(slider, dot), 1) << dot;
        }
        Destroy(slider.Owner());
        Frame();
    }
}

TEST_F(DotSliderTest, SameValueRaisesOnChangeAndAnimatesNothing) {
    DotSlider& slider = MakeSlider(2);
    slider.progress(2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(slider.progressSequenceList.empty());
}

TEST_F(DotSliderTest, ButtonsStepWithinTheLimitsAndRaiseNothingAtThem) {
    DotSlider& slider = MakeSlider(5);
    PointerEventData click;
    slider.increaseButton->OnPointerClick(click);
    EXPECT_EQ(slider.progress(), 5);
    EXPECT_EQ(changes, 0);
    slider.decreaseButton->OnPointerClick(click);
    EXPECT_EQ(slider.progress(), 4);
    EXPECT_EQ(changes, 1);

    slider.SetProgress(0);
    slider.Decrease();
    EXPECT_EQ(slider.progress(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(DotSliderTest, SetProgressIsSilentAndLeavesRunningBouncesAlone) {
    DotSlider& slider = MakeSlider(0);
    slider.progress(1);
    changes = 0;
    Seconds(0.1);
    slider.SetProgress(3);
    EXPECT_EQ(changes, 0);
    for (int dot = 0; dot < 5; ++dot) EXPECT_EQ(ShowsFull(slider, dot), dot < 3) << dot;
    EXPECT_TRUE(slider.progressSequenceList.at(0)->IsActive());
    EXPECT_LT(DotScale(slider, 0), 1);
}

} // namespace
} // namespace tg::test
