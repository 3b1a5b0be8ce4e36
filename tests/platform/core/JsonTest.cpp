#include "platform/core/Json.h"

#include <gtest/gtest.h>

using namespace tg;

namespace {

enum class Kind { A, B, C };

struct Sub {
    std::string name;
    int count = 0;
    template <class V> void Fields(V& v) { v("name", name); v("count", count); }
};

struct Record {
    std::string id = "x";
    int level = 1;
    Kind kind = Kind::B;
    std::int64_t ticks = 0;
    float score = 0;
    bool flag = true;
    std::vector<std::string> tags;
    std::vector<Sub> subs;
    template <class V> void Fields(V& v) {
        v("id", id);
        v("level", level);
        v("kind", kind);
        v("ticks", ticks);
        v("score", score);
        v("flag", flag);
        v("tags", tags);
        v("subs", subs);
    }
};

} // namespace

template <>
struct tg::JsonEnum<Kind> {
    static constexpr bool bounded = true;
    static constexpr int min = 0;
    static constexpr int max = 2;
};

TEST(JsonTest, WritesKeysInDeclarationOrderWithExactIntegersAndShortestFloats) {
    Record r;
    r.ticks = 638'400'000'000'000'123;
    r.score = 0.1f;
    r.kind = Kind::C;
    r.tags = {"a"};
    r.subs = {{"s", 2}};
    EXPECT_EQ(Json::Write(r, false),
              R"({"id":"x","level":1,"kind":2,"ticks":638400000000000123,"score":0.1,"flag":true,)"
              R"("tags":["a"],"subs":[{"name":"s","count":2}]})");
    Record back;
    ASSERT_TRUE(Json::Read(Json::Write(r, true), back));
    EXPECT_EQ(back.ticks, r.ticks);
    EXPECT_EQ(back.score, 0.1f);
    EXPECT_EQ(back.subs[0].count, 2);
    EXPECT_NE(Json::Write(r, true).find("\n    \"level\": 1"), std::string::npos);
}

TEST(JsonTest, MissingUnknownAndMistypedKeysKeepDefaults) {
    struct Case {
        const char* text;
        int level;
        Kind kind;
        std::size_t tags;
    };
    const Case cases[] = {
        {R"({})", 1, Kind::B, 0},
        {R"({"level":5,"other":{"deep":[1,2]}})", 5, Kind::B, 0},
        {R"({"level":"5","kind":7,"tags":"a"})", 1, Kind::B, 0},    // wrong types, enum out of range
        {R"({"level":2.5,"kind":1.0,"tags":["a",3,"b"]})", 1, Kind::B, 2}, // a fraction, a bad element
        {R"({"level":4294967296})", 1, Kind::B, 0},                 // beyond 32 bits
    };
    for (const Case& c : cases) {
        Record r;
        ASSERT_TRUE(Json::Read(c.text, r)) << c.text;
        EXPECT_EQ(r.level, c.level) << c.text;
        EXPECT_EQ(r.kind, c.kind) << c.text;
        EXPECT_EQ(r.tags.size(), c.tags) << c.text;
        EXPECT_EQ(r.id, "x") << c.text;
    }
}

TEST(JsonTest, TextThatIsNotAnObjectIsRefused) {
    for (const char* text : {"", "[]", "{\"id\":", "nonsense", "42"}) {
        Record r;
        r.level = 9;
        EXPECT_FALSE(Json::Read(text, r)) << text;
        EXPECT_EQ(r.level, 9);
    }
}
