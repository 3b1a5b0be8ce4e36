#include "platform/render/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tg;

TEST(RoundingTest, NearestIntRoundsAsNearbyintDoesHalvesToEven) {
    for (float x : {0.f, -0.f, 0.49999997f, 0.5f, 1.5f, 2.5f, 254.5f, 255.f, -0.5f, -1.5f, -2.5f, -0.3f, 1079.6f,
                    8388607.5f, 8388608.f, -8388608.f, 16777216.f, 1e9f, -1e9f})
        EXPECT_EQ(NearestInt(x), static_cast<int>(std::nearbyint(x))) << x;
}
