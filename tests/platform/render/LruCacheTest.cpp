#include "platform/render/LruCache.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(LruCacheTest, ForgetsTheLeastRecentlyUsedBeyondEntriesOrCost) {
    // Each case puts a and b, touches a, then puts c and d.
    const struct {
        const char* name;
        std::size_t maxEntries, maxCost, cost;
        std::vector<const char*> kept, forgotten;
    } cases[] = {
        {"by entries", 3, 1000, 1, {"a", "c", "d"}, {"b"}},
        {"by cost", 100, 25, 10, {"c", "d"}, {"a", "b"}},
        {"one entry over the cost stays", 100, 5, 10, {"d"}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        LruCache<int> cache(c.maxEntries, c.maxCost);
        cache.Put("a", 1, c.cost);
        cache.Put("b", 2, c.cost);
        cache.Find("a");
        cache.Put("c", 3, c.cost);
        cache.Put("d", 4, c.cost);
        for (const char* key : c.kept) EXPECT_NE(cache.Find(key), nullptr) << c.name << " " << key;
        for (const char* key : c.forgotten) EXPECT_EQ(cache.Find(key), nullptr) << c.name << " " << key;
    }
}

TEST(LruCacheTest, PutReplacesAnEntryOfTheSameKey) {
    LruCache<int> cache(2);
    cache.Put("a", 1);
    cache.Put("a", 2);
    cache.Put("b", 3);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 2);
    EXPECT_EQ(*cache.Find("b"), 3);
}

} // namespace
} // namespace tg
