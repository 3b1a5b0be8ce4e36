#include "UiFixture.h"

#include "platform/engine/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>

using namespace tg;
using namespace tg::test;

// A frame whose picture would be the one before is shown again, not drawn;
// whatever changes what a frame shows draws it.
class RedrawTest : public TextUiTest {
protected:
    void SetUp() override {
        TextUiTest::SetUp();
        renderer.keepsFrames = true;
        canvas = &MakeCanvas();
        for (const char* name : {"A", "B"}) {
            SceneObject& o = Child(*canvas, name);
            o.AddComponent<Image>().color = Color::Rgba(200, 100, 50);
            Text& text = Child(o, "Label").AddComponent<Text>();
            text.text = name;
            labels.push_back(&text);
        }
        group = &Object("A").AddComponent<CanvasGroup>();
    }
    SceneObject& Object(const char* name) { return *canvas->Find(name); }
    // Frames drawn, not shown again, over n frames.
    int Drawn(int n = 1) {
        const int before = renderer.frames;
        Frames(n);
        return renderer.frames - before;
    }

    SceneObject* canvas = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<Text*> labels;
};

TEST_F(RedrawTest, AnUnchangedScreenIsShownAgainAndEveryChangeDrawsTheNextFrame) {
    ASSERT_EQ(Drawn(), 1);
    EXPECT_EQ(Drawn(3), 0);
    EXPECT_EQ(renderer.framesShownAgain, 3);

    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a changed label", [&] { labels[0]->text = "changed"; }},
        {"a moved object", [&] { Object("B").Transform().anchoredPosition = {5, 0}; }},
        {"a colour written directly", [&] { Object("A").GetComponent<Image>()->color = Color::Rgba(1, 2, 3); }},
        {"a canvas group's alpha", [&] { group->alpha = 0.5f; }},
        {"a deactivated object", [&] { Object("B").SetActive(false); }},
        {"an activated object", [&] { Object("B").SetActive(true); }},
        {"a sibling order changed", [&] { Object("A").SetAsLastSibling(); }},
        {"a sprite arriving", [&] { Object("A").GetComponent<Image>()->sprite = UiSystem::Get().Shapes().Circle(); }},
        {"a resized screen", [&] { SetScreen({1920, 1080}); }},
        {"a destroyed object", [&] { Destroy(Object("B")); }},
    };
    for (const auto& c : cases) {
        c.make();
        EXPECT_EQ(Drawn(), 1) << c.change;
        EXPECT_EQ(Drawn(2), 0) << "after " << c.change;
    }

    // A running tween draws every frame it moves, and no more once it ends.
    RectTransform& moving = Object("A").Transform();
    Tween::To(&Object("A"), [&] { return moving.anchoredPosition; }, [&](Vector2 p) { moving.anchoredPosition = p; },
              Vector2{300, 0}, 0.25f);
    EXPECT_EQ(Drawn(15), 15);
    Drawn(2);
    EXPECT_EQ(Drawn(3), 0);
}

TEST_F(RedrawTest, ARendererWithoutItsLastPictureDrawsAgain) {
    renderer.keepsFrames = false;
    EXPECT_EQ(Drawn(3), 3);
}
