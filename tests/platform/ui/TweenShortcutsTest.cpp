#include "UiFixture.h"

#include "platform/engine/TransformTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"

#include <functional>

namespace tg::test {
namespace {

using TweenShortcutsTest = UiTest;

// Each shortcut moves its own value, and ends with its object: the object is
// freed while the tween would still run, which the sanitizers watch.
TEST_F(TweenShortcutsTest, EachShortcutMovesItsValueAndEndsWithItsObject) {
    struct Case {
        const char* name;
        std::function<TweenHandle(SceneObject&)> start;
        std::function<float(SceneObject&)> value; // 0 at the start, 1 at the end
    };
    const auto rect = [](SceneObject& o) -> RectTransform& { return o.Transform(); };
    const Case cases[] = {
        {"scale", [&](SceneObject& o) { return TransformTween::Scale(o, {3, 3}, 1); },
         [&](SceneObject& o) { return (rect(o).localScale.y - 1) / 2; }},
        {"scale of a component",
         [&](SceneObject& o) { return TransformTween::Scale(*o.GetComponent<Image>(), {3, 3}, 1); },
         [&](SceneObject& o) { return (rect(o).localScale.x - 1) / 2; }},
        {"move", [&](SceneObject& o) { return TransformTween::AnchoredMove(o, {0, 10}, 1); },
         [&](SceneObject& o) { return rect(o).anchoredPosition.y / 10; }},
        {"move x", [&](SceneObject& o) { return TransformTween::AnchoredMoveX(o, 10, 1); },
         [&](SceneObject& o) { return rect(o).anchoredPosition.x / 10; }},
        {"move y", [&](SceneObject& o) { return TransformTween::AnchoredMoveY(o, 10, 1); },
         [&](SceneObject& o) { return rect(o).anchoredPosition.y / 10; }},
        {"rotate", [&](SceneObject& o) { return TransformTween::Rotate(o, 90, 1); },
         [&](SceneObject& o) { return rect(o).localRotation / 90; }},
        {"group fade", [](SceneObject& o) { return UiTween::Fade(*o.GetComponent<CanvasGroup>(), 0, 1); },
         [](SceneObject& o) { return 1 - o.GetComponent<CanvasGroup>()->alpha; }},
        {"image fade", [](SceneObject& o) { return UiTween::Fade(*o.GetComponent<Image>(), 0, 1); },
         [](SceneObject& o) { return 1 - o.GetComponent<Image>()->color.a; }},
        {"text fade", [](SceneObject& o) { return UiTween::Fade(*o.Child(0).GetComponent<Text>(), 0, 1); },
         [](SceneObject& o) { return 1 - o.Child(0).GetComponent<Text>()->color.a; }},
        {"fill", [](SceneObject& o) { return UiTween::Fill(*o.GetComponent<Image>(), 0, 1); },
         [](SceneObject& o) { return 1 - o.GetComponent<Image>()->fillAmount; }},
    };
    SceneObject& canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = Child(canvas, "Object");
        object.AddComponent<Image>();
        object.AddComponent<CanvasGroup>();
        Child(object, "Label").AddComponent<Text>();
        TweenHandle tween = c.start(object);
        tween->SetEase(Ease::Linear);
        Frames(30);
        EXPECT_NEAR(c.value(object), 0.5f, 1e-3);
        Destroy(object);
        Frames(40);
        EXPECT_FALSE(tween->IsActive());
    }
}

} // namespace
} // namespace tg::test
