#include "TutorialFixture.h"

#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialArt.h"
#include "shell/tutorial/TutorialPointer.h"
#include "shell/tutorial/TutorialStep.h"

#include <algorithm>
#include <cmath>

namespace tg::test {
namespace {

using Type = TutorialPointer::PointerAnimationType;

class TutorialArtTest : public TutorialFixture {
protected:
    // A one-step tour aimed at a large control, as a screen aims it.
    TutorialStep& ShowStepAt(SceneObject& control, Type pointer) {
        Tutorial& tour = TutorialArt::Create(Root("Canvas"), "Tour");
        TutorialStep& step = TutorialArt::AddStep(tour, {.name = "Step1", .textKey = "TUTORIAL_NEXT", .pointer = pointer});
        tour.OnBeforeStep.Add([&control](TutorialStep& shown) {
            for (const char* name : {TutorialArt::HoleName, TutorialArt::PointerName})
                shown.FindPointer(name)->PointToObject(&control);
        });
        Frame();
        tour.Show();
        Frame();
        return step;
    }
};

// The arrow pokes towards the control from just beyond its edge; it does not
// draw back by half the control's height, which for a large control left it
// pointing at empty space most of the time.
TEST_F(TutorialArtTest, AnArrowStaysCloseToTheEdgeOfALargeControlThroughItsLoop) {
    SceneObject& control = Child(Root("Screen"), "Ring", {0, 420}, {360, 360});
    TutorialStep& step = ShowStepAt(control, Type::Down);
    const float edge = control.Transform().WorldRect().Top();
    float nearest = 1e9f, farthest = -1e9f;
    for (int frame = 0; frame < 90; ++frame) { // one loop: 1 s out, 0.5 s back
        const float above = step.Owner().Find("Pointer/Glyph")->Transform().WorldRect().Center().y - edge;
        nearest = std::min(nearest, above), farthest = std::max(farthest, above);
        Frame();
    }
    EXPECT_GE(nearest, 40) << "the glyph's centre, above the control's top";
    EXPECT_LE(farthest, 130);
}

// The membrane's cut-out is a rectangle: its corners must lie under the
// ring's rounded corners, not beyond them, and its sides under the ring.
TEST_F(TutorialArtTest, TheCutOutsCornersStayInsideTheRoundedRing) {
    SceneObject& control = Child(Root("Screen"), "Button", {0, 0}, {620, 140});
    TutorialStep& step = ShowStepAt(control, Type::Finger);
    const Rect cut = step.Owner().Find("Hole/Shape")->Transform().WorldRect();
    const Rect ring = step.Owner().Find("Hole/Ring")->Transform().WorldRect();
    constexpr float radius = 28, width = 10; // the ring's outline
    const float arcCentre = std::hypot(cut.x - (ring.x + radius), cut.y - (ring.y + radius));
    EXPECT_LE(arcCentre, radius - 0.5f) << "the corner pokes out of the rounded outline";
    EXPECT_GE(arcCentre, radius - width);
    EXPECT_LE(cut.x - ring.x, width) << "a strip of dimming between the ring and the cut-out";
}

} // namespace
} // namespace tg::test
