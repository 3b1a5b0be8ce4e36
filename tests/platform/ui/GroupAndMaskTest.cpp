#include "UiFixture.h"

#include "platform/engine/PointerDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

using namespace tg;
using namespace tg::test;

class GroupAndMaskTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = &MakeCanvas();
        background = &SceneObject::Create(*root, "Background");
        background->Transform().Stretch();
        background->AddComponent<Image>();
    }
    SceneObject* root = nullptr;
    SceneObject* background = nullptr;
    const Vector2 centre{540, 960};
};

TEST_F(GroupAndMaskTest, GroupAlphaMultipliesDownTheTree) {
    SceneObject& outer = Child(*root, "Outer");
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& inner = Child(outer, "Inner");
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.alpha = 0.5f;
    Image& image = Child(inner, "Image").AddComponent<Image>();
    image.color = Color{1, 1, 1, 0.8f};
    background->SetActive(false);
    struct Case {
        bool ignoreParents, innerEnabled;
        float alpha;
    };
    for (const Case c : {Case{false, true, 0.2f}, Case{true, true, 0.4f}, Case{false, false, 0.4f}}) {
        innerGroup.ignoreParentGroups = c.ignoreParents;
        innerGroup.SetEnabled(c.innerEnabled);
        Frames();
        const std::vector<Vertex> v = renderer.Vertices();
        ASSERT_EQ(v.size(), 4u);
        EXPECT_FLOAT_EQ(v[0].color.a, c.alpha);
    }
}

TEST_F(GroupAndMaskTest, GroupThatBlocksNoRaycastsLetsThePointerThrough) {
    SceneObject& panel = Child(*root, "Panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    SceneObject& item = Child(panel, "Item");
    item.AddComponent<Image>();
    EXPECT_EQ(PointerDispatcher::Raycast(centre), &item);

    group.blocksRaycasts = false;
    EXPECT_FALSE(group.IsRaycastLocationValid(centre, item));
    EXPECT_EQ(PointerDispatcher::Raycast(centre), background);

    // A group below that ignores its parents takes hits again.
    CanvasGroup& own = item.AddComponent<CanvasGroup>();
    own.ignoreParentGroups = true;
    EXPECT_EQ(PointerDispatcher::Raycast(centre), &item);
    own.SetEnabled(false);
    EXPECT_EQ(PointerDispatcher::Raycast(centre), background);
}

TEST_F(GroupAndMaskTest, NonInteractableGroupStopsButtonsAndTintsThem) {
    SceneObject& panel = Child(*root, "Panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    SceneObject& ok = Child(panel, "Ok");
    Image& image = ok.AddComponent<Image>();
    Button& button = ok.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Frames();

    Input::PointerDown(0, centre);
    Frames();
    EXPECT_EQ(image.tint, button.colors.pressedColor);
    Input::PointerUp(0, centre);
    Frames();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.tint, button.colors.normalColor);

    group.interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.tint, button.colors.disabledColor);
    EXPECT_EQ(PointerDispatcher::Raycast(centre), &ok) << "non-interactable still blocks the pointer";

    group.interactable = true;
    button.interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    Tap(centre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(GroupAndMaskTest, MaskClipsItsChildrenAndTheirHits) {
    SceneObject& view = Child(*root, "View", {400, 400});
    Image& viewImage = view.AddComponent<Image>();
    viewImage.color = Color::Rgba(1, 0, 0);
    Mask& mask = view.AddComponent<Mask>();
    SceneObject& wide = Child(view, "Wide", {1000, 100});
    wide.AddComponent<Image>().color = Color::Rgba(2, 0, 0);
    SceneObject& far = Child(view, "Far");
    far.Transform().anchoredPosition = {0, 700};
    far.AddComponent<Image>().color = Color::Rgba(3, 0, 0);
    Frames();

    const Rect clip{340, 760, 400, 400}; // output pixels
    EXPECT_EQ(renderer.pushedClips, std::vector<Rect>{clip});
    auto clipsOf = [&](Color color) {
        std::vector<std::vector<Rect>> out;
        for (const auto& batch : renderer.batches)
            for (const Vertex& v : batch.vertices)
                if (v.color == color) {
                    out.push_back(batch.clips);
                    break;
                }
        return out;
    };
    EXPECT_EQ(clipsOf(viewImage.color), (std::vector<std::vector<Rect>>{{}}));
    EXPECT_EQ(clipsOf(Color::Rgba(2, 0, 0)), (std::vector<std::vector<Rect>>{{clip}}));
    EXPECT_TRUE(clipsOf(Color::Rgba(3, 0, 0)).empty()) << "outside the mask: not drawn at all";

    EXPECT_EQ(PointerDispatcher::Raycast(centre), &wide);
    EXPECT_EQ(PointerDispatcher::Raycast({900, 960}), background) << "inside Wide, outside the mask";

    mask.showMaskGraphic = false;
    Frames();
    EXPECT_TRUE(clipsOf(viewImage.color).empty());
    EXPECT_EQ(clipsOf(Color::Rgba(2, 0, 0)).size(), 1u);
}
