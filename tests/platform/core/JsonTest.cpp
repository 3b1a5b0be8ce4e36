#include "LogCapture.h"

#include "platform/core/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace tg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::StartsWith;

enum class Kind { A, B, C };
enum class Unbounded : std::int64_t { Zero }; // no JsonEnum: any integer is kept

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

struct Wide {
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::uint64_t unsignedHigh = 0;
    double precise = 0;
    Unbounded unbounded = Unbounded::Zero;
    std::vector<std::vector<int>> grid;
    std::map<std::string, Sub> byName;
    std::vector<bool> bits;
    Sub nested;
    template <class V> void Fields(V& v) {
        v("low", low);
        v("high", high);
        v("unsignedHigh", unsignedHigh);
        v("precise", precise);
        v("unbounded", unbounded);
        v("grid", grid);
        v("byName", byName);
        v("bits", bits);
        v("nested", nested);
    }
};

std::string FieldWarning(const std::string& key, const std::string& problem) {
    return "Json:FromJson() field '" + key + "' " + problem + "; the default is kept";
}

} // namespace

template <>
struct JsonEnum<Kind> {
    static constexpr int min = 0;
    static constexpr int max = 2;
};

namespace {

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
    EXPECT_EQ(back.kind, Kind::C);
    ASSERT_EQ(back.subs.size(), 1u);
    EXPECT_EQ(back.subs[0].count, 2);
    EXPECT_NE(Json::Write(r, true).find("\n    \"level\": 1"), std::string::npos);
}

TEST(JsonTest, ExtremeIntegersNestedListsAndMapsRoundTrip) {
    Wide w;
    w.low = std::numeric_limits<std::int64_t>::min();
    w.high = std::numeric_limits<std::int64_t>::max();
    w.unsignedHigh = std::numeric_limits<std::uint64_t>::max();
    w.precise = 0.1 + 0.2;
    w.unbounded = static_cast<Unbounded>(-1'000'000'000'000);
    w.grid = {{1, 2}, {}, {3}};
    w.byName = {{"b", {"bee", 2}}, {"a", {"ay", 1}}};
    w.bits = {true, false, true};
    w.nested = {"n", 7};
    const std::string text = Json::Write(w, false);
    EXPECT_NE(text.find(R"("low":-9223372036854775808,"high":9223372036854775807,"unsignedHigh":18446744073709551615)"),
              std::string::npos);

    LogCapture log;
    Wide back;
    ASSERT_TRUE(Json::Read(text, back));
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_EQ(back.low, w.low);
    EXPECT_EQ(back.high, w.high);
    EXPECT_EQ(back.unsignedHigh, w.unsignedHigh);
    EXPECT_EQ(back.precise, w.precise);
    EXPECT_EQ(back.unbounded, w.unbounded);
    EXPECT_EQ(back.grid, w.grid);
    ASSERT_EQ(back.byName.size(), 2u);
    EXPECT_EQ(back.byName["a"].name, "ay");
    EXPECT_EQ(back.byName["b"].count, 2);
    EXPECT_EQ(back.bits, w.bits);
    EXPECT_EQ(back.nested.name, "n");
    EXPECT_EQ(back.nested.count, 7);
}

TEST(JsonTest, FloatsAreWrittenAsTheirShortestDecimal) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},       {0.3f, "0.3"},           {1.1f, "1.1"},   {123.456f, "123.456"},
        {-2.5f, "-2.5"},     {3.f, "3.0"},            {1e-7f, "1e-07"}, {16777216.f, "16777216.0"},
        {3.4028235e38f, "3.4028235e+38"}, {1.17549435e-38f, "1.1754944e-38"},
    };
    LogCapture log;
    float tooLarge = 1;
    EXPECT_FALSE(Json::Read("3.5e38", tooLarge));
    EXPECT_EQ(tooLarge, 1);
    EXPECT_THAT(log.lines, ElementsAre("Json:FromJson() the value is out of range; the default is kept"));
    for (const auto& c : cases) {
        const std::string text = Json::Write(c.value, false);
        EXPECT_EQ(text, c.text);
        float back = 0;
        ASSERT_TRUE(Json::Read(text, back)) << text;
        EXPECT_EQ(back, c.value) << text;
    }
}

TEST(JsonTest, MissingUnknownAndMistypedKeysKeepDefaults) {
    struct Case {
        const char* text;
        int level;
        Kind kind;
        std::size_t tags;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {R"({})", 1, Kind::B, 0, {}},
        {R"({"level":5,"other":{"deep":[1,2]}})", 5, Kind::B, 0, {}},
        {R"({"level":"5","kind":7,"tags":"a"})", 1, Kind::B, 0,
         {FieldWarning("level", "is not an integer"), FieldWarning("kind", "is out of range"),
          FieldWarning("tags", "is not a list")}},
        {R"({"level":2.5,"kind":1.0,"tags":["a",3,"b"]})", 1, Kind::B, 2,
         {FieldWarning("level", "is not an integer"),
          "Json:FromJson() field 'tags' element 1 is not a string; skipped"}},
        {R"({"level":4294967296,"kind":-1})", 1, Kind::B, 0,
         {FieldWarning("level", "is out of range"), FieldWarning("kind", "is out of range")}},
        {R"({"level":-7,"kind":0,"tags":null})", -7, Kind::A, 0, {FieldWarning("tags", "is not a list")}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Record r;
        ASSERT_TRUE(Json::Read(c.text, r)) << c.text;
        EXPECT_EQ(r.level, c.level) << c.text;
        EXPECT_EQ(r.kind, c.kind) << c.text;
        EXPECT_EQ(r.tags.size(), c.tags) << c.text;
        EXPECT_EQ(r.id, "x") << c.text;
        EXPECT_EQ(log.lines, c.warnings) << c.text;
    }
}

TEST(JsonTest, MalformedElementsAreSkippedAndNestedDefaultsKept) {
    LogCapture log;
    Wide w;
    w.grid = {{9}};
    ASSERT_TRUE(Json::Read(R"({"grid":[[1,2],"x",[3,"y"]],
                               "byName":{"a":{"name":"ay","count":"many"},"b":5},
                               "bits":[true,1],
                               "nested":{"count":4},
                               "unsignedHigh":-1})",
                           w));
    EXPECT_EQ(w.grid, (std::vector<std::vector<int>>{{1, 2}, {3}}));
    ASSERT_EQ(w.byName.size(), 1u);
    EXPECT_EQ(w.byName["a"].name, "ay");
    EXPECT_EQ(w.byName["a"].count, 0);
    EXPECT_EQ(w.bits, std::vector<bool>{true});
    EXPECT_EQ(w.nested.name, "");
    EXPECT_EQ(w.nested.count, 4);
    EXPECT_EQ(w.unsignedHigh, 0u);
    // In the record's field order, not the text's.
    EXPECT_THAT(log.lines, ElementsAre(FieldWarning("unsignedHigh", "is out of range"),
                                       "Json:FromJson() field 'grid' element 1 is not a list; skipped",
                                       "Json:FromJson() field 'grid' element 1 is not an integer; skipped",
                                       FieldWarning("count", "is not an integer"),
                                       "Json:FromJson() field 'byName' entry 'b' is not an object; skipped",
                                       "Json:FromJson() field 'bits' element 1 is not a boolean; skipped"));
}

TEST(JsonTest, TextThatIsNotAnObjectIsRefused) {
    const struct {
        const char* text;
        LogLevel level;
    } cases[] = {
        {"", LogLevel::Error},         {"{\"pass\":\"secret", LogLevel::Error}, {"nonsense", LogLevel::Error},
        {"{} trailing", LogLevel::Error}, {"[]", LogLevel::Warning}, {"42", LogLevel::Warning},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<LogLevel, std::string>> lines;
        const Log::Sink previous = Log::SetSink([&](LogLevel l, std::string_view s) { lines.emplace_back(l, s); });
        Record r;
        r.level = 9;
        EXPECT_FALSE(Json::Read(c.text, r)) << c.text;
        Log::SetSink(previous);
        EXPECT_EQ(r.level, 9);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0].first, c.level) << c.text;
        if (c.level == LogLevel::Error) {
            EXPECT_THAT(lines[0].second, StartsWith("Json:Read() the text is not valid JSON at byte ")) << c.text;
            EXPECT_EQ(lines[0].second.find("secret"), std::string::npos) << "the text must not be logged";
        }
        else
            EXPECT_EQ(lines[0].second, "Json:FromJson() the value is not an object; the default is kept") << c.text;
    }
}

TEST(JsonTest, ToJsonGivesTheRecordAsOrderedPairs) {
    Sub s{"one", 1};
    std::vector<std::pair<std::string, std::string>> pairs;
    const Json::Value json = Json::ToJson(s);
    for (const auto& [key, value] : json.items()) pairs.emplace_back(key, value.dump());
    EXPECT_THAT(pairs, ElementsAre(Pair("name", "\"one\""), Pair("count", "1")));

    EXPECT_TRUE(Json::FromJson(Json::Value{{"count", 5}}, s));
    EXPECT_EQ(s.name, "one");
    EXPECT_EQ(s.count, 5);
}

TEST(JsonTest, InvalidUtf8InStringsIsWrittenAsReplacement) {
    Sub s{"a\xff" "b", 0};
    EXPECT_EQ(Json::Write(s, false), "{\"name\":\"a\xEF\xBF\xBD" "b\",\"count\":0}");
}

} // namespace
} // namespace tg
