#include "tests/shell/widgets/WidgetFixture.h"

#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/ScrollContainer.h"

#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

#include <cmath>
#include <vector>

namespace tg::test {
namespace {

class ScrollContainerTest : public WidgetFixture {
protected:
    // A view of 400 x `viewHeight` over content of `contentHeight` hung from its top.
    ScrollContainer& MakeContainer(float contentHeight, float viewHeight = 100) {
        SceneObject& view = Root("View");
        view.Transform().SetSize({400, viewHeight});
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.horizontal = false;
        SceneObject& content = SceneObject::Create(view, "Content");
        content.Transform().SetAnchors({0, 1}, {1, 1});
        content.Transform().pivot = {0.5f, 1};
        content.Transform().sizeDelta = {0, contentHeight};
        scroll.content = &content;

        auto& container = content.AddComponent<ScrollContainer>();
        container.scrollRect = &scroll;
        container.scrollSlider = &Root("Slider").AddComponent<Slider>();
        container.scrollUpButton = &Root("Up").AddComponent<ButtonAnimated>();
        container.scrollDownButton = &Root("Down").AddComponent<ButtonAnimated>();
        container.OnChange.Add([this](int page) { pages.push_back(page); });
        Frame();
        return container;
    }
    static bool ControlsShown(const ScrollContainer& c) {
        return c.scrollSlider->Owner().ActiveSelf() && c.scrollUpButton->Owner().ActiveSelf() &&
               c.scrollDownButton->Owner().ActiveSelf();
    }
    static bool ControlsHidden(const ScrollContainer& c) {
        return !c.scrollSlider->Owner().ActiveSelf() && !c.scrollUpButton->Owner().ActiveSelf() &&
               !c.scrollDownButton->Owner().ActiveSelf();
    }
    static float ViewPosition(const ScrollContainer& c) { return c.scrollRect->VerticalNormalizedPosition(); }

    std::vector<int> pages; // announced
};

TEST_F(ScrollContainerTest, ControlsShowOnlyForMoreThanOnePageAndShortContentStaysAtTheTop) {
    const struct {
        float contentHeight;
        bool shown;
    } cases[] = {{100, false}, {60, false}, {101, true}, {250, true}};
    for (const auto& c : cases) {
        pages.clear();
        ScrollContainer& container = MakeContainer(c.contentHeight);
        Seconds(1);
        EXPECT_EQ(c.shown ? ControlsShown(container) : ControlsHidden(container), true) << c.contentHeight;
        EXPECT_NEAR(container.totalPages, c.contentHeight / 100, 1e-5) << c.contentHeight;
        EXPECT_EQ(container.Transform().anchoredPosition.y, 0) << c.contentHeight; // top at the view's top
        EXPECT_TRUE(pages.empty()) << c.contentHeight;
        Destroy(container.scrollRect->Owner());
        Frame();
    }
}

TEST_F(ScrollContainerTest, ButtonsStepByPagesAndTheFractionalLastStepReachesTheBottom) {
    ScrollContainer& container = MakeContainer(250);
    container.scrollDownButton->onClick.Invoke();
    Seconds(1);
    EXPECT_EQ(container.currentVisiblePage, 2);
    EXPECT_NEAR(container.scrollSlider->Value(), 1 / 1.5f, 1e-4);
    EXPECT_NEAR(ViewPosition(container), 1 - 1 / 1.5f, 1e-3);

    container.scrollDownButton->onClick.Invoke();
    Seconds(1);
    EXPECT_EQ(container.scrollSlider->Value(), 1);
    EXPECT_NEAR(ViewPosition(container), 0, 1e-4);
    EXPECT_EQ(container.currentVisiblePage, 3);

    container.ScrollDown(); // already at the bottom
    Seconds(1);
    EXPECT_EQ(container.scrollSlider->Value(), 1);

    container.scrollUpButton->onClick.Invoke();
    Seconds(1);
    EXPECT_NEAR(container.scrollSlider->Value(), 1 / 1.5f, 1e-4);
    container.ScrollUp();
    container.ScrollUp();
    Seconds(1);
    EXPECT_NEAR(ViewPosition(container), 1, 1e-4);
    EXPECT_EQ(pages, (std::vector<int>{2, 3, 2, 1})); // each page the view reached, once
}

// Pages of 2.5: the page is 1 plus the slider value times 1.5, rounded half to even.
TEST_F(ScrollContainerTest, MovingTheViewOrTheSliderAnnouncesTheRoundedPage) {
    ScrollContainer& container = MakeContainer(250); // moved at once: nothing holds the view at the top
    const struct {
        bool bySlider;
        float position; // of the view: 1 top, 0 bottom
        int page;
    } cases[] = {{false, 0, 3}, {false, 0.5f, 2}, {false, 1, 1}, {true, 0.5f, 2}, {true, 0, 3}};
    for (const auto& c : cases) {
        pages.clear();
        if (c.bySlider) container.scrollSlider->SetValue(1 - c.position);
        else container.scrollRect->SetVerticalNormalizedPosition(c.position);
        Frame();
        EXPECT_EQ(pages, std::vector<int>{c.page}) << c.bySlider << " " << c.position;
        EXPECT_NEAR(container.scrollSlider->Value(), 1 - c.position, 1e-4);
        EXPECT_NEAR(ViewPosition(container), c.position, 1e-4);
    }
    container.scrollRect->SetVerticalNormalizedPosition(0);
    Frame();
    pages.clear();
    container.ContainerChanged(); // back to page 1
    Seconds(1);
    EXPECT_EQ(pages, (std::vector<int>{2, 1}));
    EXPECT_NEAR(ViewPosition(container), 1, 1e-4);
}

TEST_F(ScrollContainerTest, ViewWithoutHeightCountsAsOnePageUntilLaidOut) {
    ScrollContainer& container = MakeContainer(250, 0);
    Seconds(1);
    EXPECT_EQ(container.totalPages, 1);
    EXPECT_TRUE(ControlsHidden(container));
    container.ScrollDown();
    container.scrollRect->SetVerticalNormalizedPosition(0);
    Seconds(1);
    EXPECT_TRUE(pages.empty());
    EXPECT_TRUE(std::isfinite(container.scrollSlider->Value()));

    container.scrollRect->Transform().SetSize({400, 100});
    Frame();
    EXPECT_NEAR(container.totalPages, 2.5f, 1e-5);
    EXPECT_TRUE(ControlsShown(container));
}

} // namespace
} // namespace tg::test
