#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

#include <cmath>

using namespace tg;
using namespace tg::test;

// A 400 x 400 vertical list in the middle of the screen (scene y 760..1160),
// its content anchored at the top.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneObject& view = Child(MakeCanvas(), "View", {400, 400});
        view.AddComponent<Image>();
        view.AddComponent<Mask>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->horizontal = false;
        SceneObject& c = Child(view, "Content", {0, 1200});
        c.Transform().SetAnchors({0, 1}, {1, 1});
        c.Transform().pivot = {0.5f, 1};
        scroll->content = c;
        content = &c.Transform();
        scroll->onValueChanged.Add([this](Vector2 p) { positions.push_back(p.y); });
        Frames();
    }
    float Y() const { return content->anchoredPosition.y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollRectTest, ClampedStopsAtTheEdges) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    Drag({540, 800}, {540, 1150}, 5);
    Drag({540, 800}, {540, 1150}, 5);
    Drag({540, 800}, {540, 1150}, 5);
    EXPECT_FLOAT_EQ(Y(), 800) << "the bottom of the content at the bottom of the view";
    EXPECT_EQ(scroll->Velocity().y, 0) << "stopped by the edge";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(positions.back(), 0);

    Input::Scroll(2); // up: back towards the top
    Frames();
    EXPECT_FLOAT_EQ(Y(), 700);
    Drag({540, 1150}, {540, 800}, 5);
    Drag({540, 1150}, {540, 800}, 5);
    Frames(30);
    EXPECT_NEAR(Y(), 0, 1e-3);
    Input::Scroll(1);
    Frames();
    EXPECT_NEAR(Y(), 0, 1e-3);

    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 600);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollRectTest, ElasticOvershootsAndSpringsBack) {
    struct Case {
        const char* edge;
        float normalized, rest, from, to;
    };
    const Case cases[] = {{"bottom", 0, 800, 800, 1100}, {"top", 1, 0, 1100, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        scroll->SetVerticalNormalizedPosition(c.normalized);
        ASSERT_NEAR(Y(), c.rest, 0.01);
        Drag({540, c.from}, {540, c.to}, 10, false);
        // Past the edge the content follows the pointer less and less.
        const float over = std::abs(Y() - c.rest);
        EXPECT_GT(over, 20);
        EXPECT_LT(over, 270 / 2);
        Input::PointerUp(0, {540, c.to});
        Frames(60);
        EXPECT_NEAR(Y(), c.rest, 0.5);
        EXPECT_EQ(scroll->Velocity(), (Vector2{}));
    }
}

TEST_F(ScrollRectTest, InertiaDecaysByTheDecelerationRate) {
    content->sizeDelta.y = 100000;
    Drag({540, 770}, {540, 1150}, 19);
    const float v0 = scroll->Velocity().y;
    const float y0 = Y();
    EXPECT_GT(v0, 500);
    Frames(60);
    EXPECT_NEAR(scroll->Velocity().y / v0, 0.135, 0.001);
    // Distance glided: the integral of v0 * rate^t over the second.
    const double glide = v0 * (0.135 - 1) / std::log(0.135);
    EXPECT_NEAR(Y() - y0, glide, glide * 0.02);
    Frames(240);
    EXPECT_EQ(scroll->Velocity().y, 0);

    scroll->inertia = false;
    Drag({540, 770}, {540, 1150}, 19);
    EXPECT_EQ(scroll->Velocity().y, 0);
}
