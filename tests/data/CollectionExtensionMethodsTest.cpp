#include "data/CollectionExtensionMethods.h"
#include "tests/platform/core/ScriptedRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class CollectionExtensionMethodsTest : public ::testing::Test {
protected:
    void TearDown() override { Random::Set(nullptr); }
    std::shared_ptr<ScriptedRandom> Script(std::vector<int> ints) {
        auto random = std::make_shared<ScriptedRandom>(std::move(ints));
        Random::Set(random);
        return random;
    }
};

TEST_F(CollectionExtensionMethodsTest, ShuffleDrawsFromTheWholeRemainingRangeFromTheEnd) {
    const auto random = Script({1, 2, 0});
    std::vector<std::string> list{"a", "b", "c", "d"};
    CollectionExtensionMethods::Shuffle(list);
    // k=1 swaps with 3, k=2 stays in place, k=0 swaps with 1.
    EXPECT_THAT(list, ElementsAre("d", "a", "c", "b"));
    EXPECT_THAT(random->asked, ElementsAre(Pair(0, 4), Pair(0, 3), Pair(0, 2)));
}

TEST_F(CollectionExtensionMethodsTest, ShuffleOfFewerThanTwoDrawsNothing) {
    const auto random = Script({});
    std::vector<int> none;
    std::vector<int> one{7};
    CollectionExtensionMethods::Shuffle(none);
    CollectionExtensionMethods::Shuffle(one);
    EXPECT_THAT(none, IsEmpty());
    EXPECT_THAT(one, ElementsAre(7));
    EXPECT_THAT(random->asked, IsEmpty());
}

TEST_F(CollectionExtensionMethodsTest, ShuffleOnTheRealGeneratorKeepsTheElements) {
    Random::Seed(12345);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    CollectionExtensionMethods::Shuffle(list);
    EXPECT_THAT(list, ::testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(CollectionExtensionMethodsTest, FindAllAndFindIndex) {
    const std::vector<int> list{4, 7, 9, 7, 2};
    const auto seven = [](int x) { return x == 7; };
    const auto none = [](int x) { return x > 100; };
    EXPECT_THAT(CollectionExtensionMethods::FindAll(list, [](int x) { return x > 5; }), ElementsAre(7, 9, 7));
    EXPECT_THAT(CollectionExtensionMethods::FindAll(list, none), IsEmpty());
    EXPECT_EQ(CollectionExtensionMethods::FindIndex(list, seven), 1);
    EXPECT_EQ(CollectionExtensionMethods::FindIndex(list, none), -1);
    EXPECT_EQ(CollectionExtensionMethods::FindIndex(std::vector<int>{}, seven), -1);
    EXPECT_THAT(list, ElementsAre(4, 7, 9, 7, 2));
}

} // namespace
} // namespace tg
