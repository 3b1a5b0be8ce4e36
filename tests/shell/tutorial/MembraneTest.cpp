#include "TutorialFixture.h"

#include "shell/tutorial/Membrane.h"
#include "shell/tutorial/TutorialPointer.h"

#include "platform/engine/PointerDispatcher.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vector2 kCentre{540, 960};

// A screen with a 200 x 100 button at its centre, and a tutorial step above it.
class MembraneTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        screen = &Root("Screen");
        screen->AddComponent<Image>();
        button = &Child(*screen, "Button", {}, {200, 100});
        button->AddComponent<Image>();
        button->AddComponent<Button>().onClick.Add([this] { ++buttonClicks; });
        step = &Root("Step");
    }
    // A full-screen membrane of the step with a hole of `holeSize` at the
    // centre; the caller activates it once its fields are set.
    Membrane& MakeMembrane(Vector2 holeSize, const Sprite& sprite = {}) {
        SceneObject& object = SceneObject::Create(*step, "Membrane");
        object.Transform().Stretch();
        object.SetActive(false);
        hole = &Child(object, "Hole", {}, holeSize).AddComponent<Image>();
        hole->sprite = sprite;
        object.AddComponent<Image>().raycastTarget = false;
        auto& membrane = object.AddComponent<Membrane>();
        membrane.memberaneHole = hole;
        return membrane;
    }
    // A pointer of the step at `position` from the centre, counting its taps in `clicks`.
    TutorialPointer& MakePointer(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
        auto& pointer = Child(parent, name, position, size).AddComponent<TutorialPointer>();
        pointer.OnClick.Add([this, name] { clicks.push_back(name); });
        return pointer;
    }

    SceneObject* screen = nullptr;
    SceneObject* button = nullptr;
    SceneObject* step = nullptr;
    Image* hole = nullptr;
    int buttonClicks = 0;
    std::vector<std::string> clicks;
};

TEST_F(MembraneTest, ATapInTheHoleReachesTheControlBeneathAndOthersGoToThePointers) {
    Membrane& membrane = MakeMembrane({160, 60});
    membrane.Owner().SetActive(true);
    TutorialPointer& wrap = MakePointer(*step, "Wrap", {}, {10, 10});
    wrap.pointToObject = button;
    wrap.wrapPointToObject = true;
    wrap.wrapHorizontalPadding = wrap.wrapVerticalPadding = 20; // 240 x 140 around the button
    Frame();

    const struct {
        Vector2 at;
        int buttonClicks;
        std::vector<std::string> clicks;
    } cases[] = {
        {kCentre, 1, {}},                        // through the hole
        {kCentre + Vector2{90, 0}, 0, {"Wrap"}}, // on the button, outside the hole
        {kCentre + Vector2{0, 65}, 0, {"Wrap"}},
        {{100, 100}, 0, {}},                     // caught, on no pointer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        buttonClicks = 0;
        clicks.clear();
        Tap(c.at);
        EXPECT_EQ(buttonClicks, c.buttonClicks);
        EXPECT_EQ(clicks, c.clicks);
    }
    EXPECT_FALSE(hole->raycastTarget);
    EXPECT_TRUE(membrane.Owner().GetComponent<Image>()->raycastTarget);
}

TEST_F(MembraneTest, ACaughtTapRaisesEveryActivePointerOfTheStepUnderIt) {
    Membrane& membrane = MakeMembrane({160, 60});
    membrane.Owner().SetActive(true);
    SceneObject& group = SceneObject::Create(*step, "Group");
    MakePointer(*step, "Around", {}, {400, 400});
    MakePointer(group, "Nested", {}, {400, 400});
    MakePointer(*step, "Edge", {-50, 0}, {100, 100}); // its right edge is the tap
    MakePointer(*step, "Apart", {300, 300}, {100, 100});
    MakePointer(*step, "Inactive", {}, {400, 400}).Owner().SetActive(false);
    MakePointer(*step, "Disabled", {}, {400, 400}).SetEnabled(false);
    MakePointer(Root("Elsewhere"), "Elsewhere", {}, {400, 400});
    Frame();

    PointerEventData tap;
    tap.position = kCentre;
    membrane.OnPointerClick(tap);
    EXPECT_THAT(clicks, ElementsAre("Nested", "Around", "Edge"));
}

TEST_F(MembraneTest, TheHoleRectangleLetsTouchesThroughEdgesIncluded) {
    Membrane& membrane = MakeMembrane({160, 60});
    membrane.Owner().SetActive(true);
    SceneObject* const through = button;
    SceneObject* const caught = &membrane.Owner();
    const struct {
        Vector2 at;
        SceneObject* hit;
    } cases[] = {{kCentre, through},
                 {kCentre + Vector2{80, 30}, through}, // the corner
                 {kCentre + Vector2{-80, -30}, through},
                 {kCentre + Vector2{81, 0}, caught},
                 {kCentre + Vector2{0, -31}, caught}};
    for (const auto& c : cases) EXPECT_EQ(PointerDispatcher::Raycast(c.at), c.hit) << c.at.x << "," << c.at.y;

    hole->Transform().localScale = {0, 0};
    EXPECT_EQ(PointerDispatcher::Raycast(kCentre), caught) << "a hole scaled to nothing";
    membrane.memberaneHole = nullptr;
    hole->Transform().localScale = {1, 1};
    EXPECT_EQ(PointerDispatcher::Raycast(kCentre), caught) << "no hole";
}

// A 4 x 4 atlas, opaque but for the hole sprite's 2 x 2 region at its bottom
// right, which is clear but for its top right texel: the hole's shape.
TEST_F(MembraneTest, AThresholdLetsTouchesThroughWhereTheHoleSpritesAlphaReachesIt) {
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    for (auto [x, y] : {std::pair{2, 2}, {2, 3}, {3, 3}}) pixels[(y * 4 + x) * 4 + 3] = 0;
    Sprite sprite;
    sprite.texture = std::make_shared<Texture>(nullptr, 4, 4);
    sprite.texture->KeepPixels(pixels);
    sprite.rect = {2, 2, 2, 2};
    Membrane& membrane = MakeMembrane({200, 100}, sprite);
    membrane.raycastThreshold = 0.5f;
    membrane.Owner().SetActive(true);
    EXPECT_EQ(membrane.texture, sprite.texture);

    SceneObject* const through = button;
    SceneObject* const caught = &membrane.Owner();
    const struct {
        float u, v; // in the hole, from its bottom left
        SceneObject* hit;
    } cases[] = {{0.9f, 0.9f, through}, // the opaque texel
                 {0.5f, 0.9f, through}, // half way to it: alpha 0.5 reaches the threshold
                 {0.5f, 0.6f, caught},  // alpha 0.35
                 {0.1f, 0.1f, caught},  {0.9f, 0.1f, caught}, {0.1f, 0.9f, caught},
                 {1.2f, 0.5f, caught}}; // outside the hole
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << "," << c.v);
        EXPECT_EQ(PointerDispatcher::Raycast({440 + 200 * c.u, 910 + 100 * c.v}), c.hit);
    }

    LogCapture log(LogLevel::Error);
    sprite.texture->KeepPixels({}); // no longer readable
    EXPECT_EQ(PointerDispatcher::Raycast({440 + 200 * 0.9f, 910 + 100 * 0.9f}), caught);
    EXPECT_THAT(log.lines, ElementsAre("Raycast Threshold greater than 0 can't be "
                                       "used on Soft Mask with texture 'Hole' because it's not readable. You can make "
                                       "the texture readable in the Texture Import Settings."));
}

} // namespace
} // namespace tg::test
