#include "ScriptedRandom.h"

#include "platform/core/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <numeric>
#include <vector>

namespace tg {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(RandomTest, IntRangeIsHalfOpenAndCollapsesToItsMinimum) {
    Random::Set(nullptr);
    Random::Seed(7);
    IRandom& random = Random::Get();
    const struct {
        int min, max;
    } cases[] = {{0, 1}, {0, 3}, {-5, 5}, {1000, 1007}};
    for (const auto& c : cases) {
        std::vector<int> seen(static_cast<std::size_t>(c.max - c.min));
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[static_cast<std::size_t>(v - c.min)];
        }
        for (const int n : seen) EXPECT_GT(n, 2000 / static_cast<int>(seen.size()) / 2) << c.min << ".." << c.max;
    }
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -3), 5);
    EXPECT_GE(random.Range(INT_MIN, INT_MAX), INT_MIN); // the full span does not overflow
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    Random::Set(nullptr);
    Random::Seed(11);
    float low = 1, high = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        low = std::min(low, v);
        high = std::max(high, v);
        const float r = Random::Range(-2.5f, 4.f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.f);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(Random::Range(3.f, 3.f), 3.f);
}

TEST(RandomTest, SeedMakesTheSharedSequenceRepeat) {
    Random::Set(nullptr);
    const auto draw = [] {
        std::array<int, 8> values{};
        for (int& v : values) v = Random::Range(0, 1'000'000);
        return values;
    };
    Random::Seed(12345);
    const auto first = draw();
    Random::Seed(12345);
    EXPECT_EQ(draw(), first);
    Random::Seed(54321);
    EXPECT_NE(draw(), first);
}

// What callers do with the shared generator: a Fisher-Yates shuffle.
std::vector<int> Shuffled(std::vector<int> items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(Random::Range(0, i + 1))]);
    return items;
}

TEST(RandomTest, ScriptedGeneratorDictatesEveryDraw) {
    auto scripted = std::make_shared<ScriptedRandom>(std::vector{1, 0, 1}, std::vector{0.25f});
    Random::Set(scripted);
    Random::Seed(99); // the application's seeding leaves the script alone
    EXPECT_EQ(Shuffled({10, 20, 30, 40}), (std::vector{30, 40, 10, 20}));
    EXPECT_THAT(scripted->asked, ElementsAre(Pair(0, 4), Pair(0, 3), Pair(0, 2)));
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(scripted->RemainingInts(), 0u);
    EXPECT_EQ(Random::Range(3, 9), 3); // past the script: the minimum
    EXPECT_EQ(Random::Range(0.5f, 2.f), 0.5f);
    Random::Set(nullptr);
}

} // namespace
} // namespace tg
