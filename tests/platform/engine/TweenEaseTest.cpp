#include "platform/engine/Ease.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tg {
namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

// Midpoints worked out by hand from the curves' definitions.
const std::vector<EaseCase> kEases = {
    {Ease::Linear, 0.5f},          {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},      {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},      {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},       {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},       {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},       {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(TweenEase, EveryCurveRunsFromZeroToOneThroughItsMidpoint) {
    ASSERT_EQ(kEases.size(), static_cast<std::size_t>(Ease::InOutBounce) + 1);
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-5f);
    }
}

TEST(TweenEase, OutCurvesMirrorInCurvesAndInOutCurvesAreSymmetric) {
    // The enumeration lists each family as In, Out, InOut after Linear.
    for (int in = static_cast<int>(Ease::InSine); in <= static_cast<int>(Ease::InBounce); in += 3) {
        const Ease inEase = static_cast<Ease>(in), outEase = static_cast<Ease>(in + 1),
                   inOutEase = static_cast<Ease>(in + 2);
        SCOPED_TRACE(in);
        for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            EXPECT_NEAR(Evaluate(outEase, t), 1 - Evaluate(inEase, 1 - t), 1e-5f);
            EXPECT_NEAR(Evaluate(inOutEase, t), 1 - Evaluate(inOutEase, 1 - t), 1e-5f);
        }
    }
}

TEST(TweenEase, ProgressOutsideZeroToOneIsClamped) {
    EXPECT_EQ(Evaluate(Ease::InCirc, -0.5f), 0);
    EXPECT_EQ(Evaluate(Ease::OutCirc, 1.5f), 1);
}

} // namespace
} // namespace tg
