#include "EngineFixture.h"

#include "platform/engine/Input.h"
#include "platform/engine/PointerEvents.h"

using namespace tg;
using namespace tg::test;

namespace {

struct Target : Component, IRaycastTarget, IPointerClickHandler {
    int clicks = 0;
    bool IsRaycastTarget() const override { return true; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Passes the pointer through inside a hole, like a tutorial membrane.
struct Hole : Component, IRaycastFilter {
    Rect hole;
    bool IsRaycastLocationValid(Vector2 p, const SceneObject&) const override { return !hole.Contains(p); }
};

struct Blocker : Component, IRaycastFilter {
    bool IsRaycastLocationValid(Vector2, const SceneObject&) const override { return false; }
};

} // namespace

class PointerDispatchTest : public EngineFixture {
protected:
    // A full-screen object with a click target.
    Target& Layer(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = parent ? SceneObject::Create(*parent, name) : SceneObject::CreateRoot(scene(), name);
        o.Transform().Stretch();
        return o.AddComponent<Target>();
    }
    void Tap(Vector2 p) {
        Input::PointerDown(0, p);
        Frames();
        Input::PointerUp(0, p);
        Frames();
    }
};

TEST_F(PointerDispatchTest, ClickReachesTheTopmostTargetAndBubblesToItsHandler) {
    Target& below = Layer("Below");
    Target& above = Layer("Above");
    Tap({500, 500});
    EXPECT_EQ(below.clicks, 0);
    EXPECT_EQ(above.clicks, 1);

    // A raycast target without a handler passes the click to its parent's.
    struct Plain : Component, IRaycastTarget {
        bool IsRaycastTarget() const override { return true; }
    };
    SceneObject& label = SceneObject::Create(above.Owner(), "Label");
    label.Transform().Stretch();
    label.AddComponent<Plain>();
    Tap({500, 500});
    EXPECT_EQ(above.clicks, 2);
}

TEST_F(PointerDispatchTest, FiltersStopOrPassTheClick) {
    Target& below = Layer("Below");
    Target& above = Layer("Above");
    auto& hole = above.Owner().AddComponent<Hole>();
    hole.hole = {400, 400, 200, 200};
    Tap({500, 500}); // inside the hole: through to below
    Tap({100, 100}); // outside: the membrane takes it
    EXPECT_EQ(below.clicks, 1);
    EXPECT_EQ(above.clicks, 1);

    Target& child = Layer("Child", &above.Owner());
    above.Owner().AddComponent<Blocker>(); // the whole subtree stops taking hits
    Tap({100, 100});
    EXPECT_EQ(child.clicks, 0);
    EXPECT_EQ(below.clicks, 2);
}

TEST_F(PointerDispatchTest, ReleaseElsewhereOrInactiveTargetGivesNoClick) {
    Target& left = Layer("Left");
    left.Transform().SetAnchors({0, 0}, {0.5f, 1});
    Target& right = Layer("Right");
    right.Transform().SetAnchors({0.5f, 0}, {1, 1});
    Input::PointerDown(0, {100, 100});
    Frames();
    Input::PointerUp(0, {900, 100});
    Frames();
    EXPECT_EQ(left.clicks + right.clicks, 0);

    right.Owner().SetActive(false);
    Tap({900, 100});
    EXPECT_EQ(right.clicks, 0);
}
