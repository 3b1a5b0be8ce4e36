#include "UiFixture.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"

using namespace tg;
using namespace tg::test;

namespace {

// Colours in the order their vertices were drawn, repeats collapsed.
std::vector<Color> DrawnColors(const FakeRenderer& renderer) {
    std::vector<Color> out;
    for (const Vertex& v : renderer.Vertices())
        if (out.empty() || !(out.back() == v.color)) out.push_back(v.color);
    return out;
}

Image& FullImage(SceneObject& parent, const std::string& name, Color color) {
    SceneObject& o = SceneObject::Create(parent, name);
    o.Transform().Stretch();
    Image& image = o.AddComponent<Image>();
    image.color = color;
    return image;
}

} // namespace

using CanvasTest = UiTest;

TEST_F(CanvasTest, ScalesFromTheReferenceMatchingWidthAndHeightEqually) {
    struct Case {
        Vector2 screen;
        float scale;
        Vector2 rootSize;
    };
    const Case cases[] = {
        {{1080, 1920}, 1, {1080, 1920}},
        {{540, 960}, 0.5f, {1080, 1920}},
        {{1080, 1080}, 0.75f, {1440, 1440}},      // square counts as portrait
        {{1080, 2340}, 1.10397f, {978.3f, 2119.6f}}, // tall phone
        {{1920, 1080}, 1, {1920, 1080}},          // landscape reference
        {{2560, 1440}, 4.f / 3, {1920, 1080}},
    };
    SceneObject& root = MakeCanvas();
    for (const Case& c : cases) {
        SetScreen(c.screen);
        Frames();
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_NEAR(root.GetComponent<Canvas>()->ScaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(root.Transform().Size().x, c.rootSize.x, 0.1);
        EXPECT_NEAR(root.Transform().Size().y, c.rootSize.y, 0.1);
        const Rect world = root.Transform().WorldRect();
        EXPECT_NEAR(world.width, c.screen.x, 0.01);
        EXPECT_NEAR(world.height, c.screen.y, 0.01);
    }
}

TEST_F(CanvasTest, AnchorsPivotAndSizeGiveTheWorldRect) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        float rotation;
        Rect world; // scene pixels on a half-size screen
    };
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, 0, {220, 455, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}, 0, {25, 50, 490, 860}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {300, 100}, 0, {10, 895, 150, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, 0, {485, 5, 50, 50}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 200}, 0, {0, 860, 540, 100}},
        {"rotated a quarter", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, 90, {245, 430, 50, 100}},
    };
    SetScreen({540, 960});
    SceneObject& root = MakeCanvas();
    for (const Case& c : cases) {
        SceneObject& o = SceneObject::Create(root, c.name);
        RectTransform& r = o.Transform();
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.sizeDelta;
        r.localRotation = c.rotation;
        const Rect w = r.WorldRect();
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(w.x, c.world.x, 0.01);
        EXPECT_NEAR(w.y, c.world.y, 0.01);
        EXPECT_NEAR(w.width, c.world.width, 0.01);
        EXPECT_NEAR(w.height, c.world.height, 0.01);
    }
}

TEST_F(CanvasTest, DrawsInOutputPixelsWithYDown) {
    SceneObject& root = MakeCanvas();
    SceneObject& o = SceneObject::Create(root, "BottomLeft");
    o.Transform().SetAnchors({0, 0}, {0, 0});
    o.Transform().pivot = {0, 0};
    o.Transform().sizeDelta = {100, 50};
    o.AddComponent<Image>();
    Frames();
    const Rect drawn = renderer.Bounds();
    EXPECT_EQ(drawn, (Rect{0, 1870, 100, 50}));
}

TEST_F(CanvasTest, CanvasesDrawBySortingOrderActiveSceneFirst) {
    SceneObject& top = MakeCanvas("Top");
    top.GetComponent<Canvas>()->SetSortingOrder(1);
    FullImage(top, "Red", Color::Rgba(255, 0, 0));
    SceneObject& kept = MakeCanvas("Kept");
    FullImage(kept, "Blue", Color::Rgba(0, 0, 255));
    DontDestroyOnLoad(kept);
    SceneObject& bottom = MakeCanvas("Bottom");
    FullImage(bottom, "Green", Color::Rgba(0, 255, 0));
    SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "NoCanvas").AddComponent<Image>();
    Frames();
    const std::vector<Color> expected{Color::Rgba(0, 255, 0), Color::Rgba(0, 0, 255), Color::Rgba(255, 0, 0)};
    EXPECT_EQ(DrawnColors(renderer), expected);
}

TEST_F(CanvasTest, TreeDrawsDepthFirstSkippingInactiveAndDisabled) {
    SceneObject& root = MakeCanvas();
    const Color a = Color::Rgba(10, 0, 0), a1 = Color::Rgba(20, 0, 0), a2 = Color::Rgba(30, 0, 0),
                b = Color::Rgba(40, 0, 0), c = Color::Rgba(50, 0, 0);
    SceneObject& oa = FullImage(root, "A", a).Owner();
    FullImage(oa, "A1", a1);
    Image& imageA2 = FullImage(oa, "A2", a2);
    imageA2.SetEnabled(false);
    FullImage(root, "B", b).Owner().SetActive(false);
    FullImage(root, "C", c);
    Frames();
    EXPECT_EQ(DrawnColors(renderer), (std::vector<Color>{a, a1, c}));
    imageA2.SetEnabled(true);
    oa.Child(0).SetAsLastSibling();
    Frames();
    EXPECT_EQ(DrawnColors(renderer), (std::vector<Color>{a, a2, a1, c}));
}
