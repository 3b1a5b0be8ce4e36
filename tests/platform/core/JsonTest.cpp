#include "LogCapture.h"

#include "platform/core/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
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

// Every kind of field, to hold Write and Read to what nlohmann's tree gives.
struct Everything {
    bool flag = false;
    int small = 0;
    std::int64_t wide = 0;
    std::uint64_t huge = 0;
    float single = 0;
    double precise = 0;
    Kind kind = Kind::A;
    std::string text;
    std::vector<std::string> texts;
    std::vector<bool> bits;
    std::vector<float> singles;
    std::vector<double> doubles;
    std::vector<std::vector<int>> grid;
    std::map<std::string, Sub> byName;
    std::vector<Sub> subs;
    Sub nested;
    template <class V> void Fields(V& v) {
        v("flag", flag);
        v("small", small);
        v("wide", wide);
        v("huge", huge);
        v("single", single);
        v("precise", precise);
        v("kind", kind);
        v("text", text);
        v("texts", texts);
        v("bits", bits);
        v("singles", singles);
        v("doubles", doubles);
        v("grid", grid);
        v("byName", byName);
        v("subs", subs);
        v("nested", nested);
    }
};

class Fuzz {
public:
    explicit Fuzz(unsigned seed) : random_(seed) {}

    Everything Record() {
        Everything e;
        e.flag = Below(2) == 1;
        e.small = static_cast<int>(Bits<std::uint32_t>());
        e.wide = static_cast<std::int64_t>(Bits<std::uint64_t>()) >> Below(64);
        e.huge = Bits<std::uint64_t>() >> Below(64);
        e.single = Float();
        e.precise = Double();
        e.kind = static_cast<Kind>(Below(3));
        e.text = Text();
        for (std::size_t n = Below(4); n > 0; --n) e.texts.push_back(Text());
        for (std::size_t n = Below(4); n > 0; --n) e.bits.push_back(Below(2) == 1);
        for (std::size_t n = Below(4); n > 0; --n) e.singles.push_back(Float());
        for (std::size_t n = Below(4); n > 0; --n) e.doubles.push_back(Double());
        for (std::size_t n = Below(3); n > 0; --n) e.grid.emplace_back(Below(3), static_cast<int>(Below(1000)) - 500);
        for (std::size_t n = Below(3); n > 0; --n) e.byName[Text()] = Sub{Text(), static_cast<int>(Below(100))};
        for (std::size_t n = Below(3); n > 0; --n) e.subs.push_back({Text(), -static_cast<int>(Below(100))});
        e.nested = {Text(), static_cast<int>(Below(10))};
        return e;
    }

private:
    std::size_t Below(std::size_t n) { return random_() % n; }
    template <typename T>
    T Bits() {
        std::uint64_t raw = static_cast<std::uint64_t>(random_()) << 32 | random_();
        T value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    // Any bit pattern, NaN and infinities too, or a short decimal.
    float Float() { return Below(2) ? Bits<float>() : static_cast<float>(static_cast<int>(Below(20001)) - 10000) / 1000; }
    double Double() { return Below(2) ? Bits<double>() : static_cast<double>(Below(1'000'000)) / 64; }
    // Pieces that need care in JSON: escapes, control characters, DEL, multi-byte
    // characters, and invalid or cut UTF-8 sequences.
    std::string Text() {
        static const std::string_view pieces[] = {
            "a", "Z 9", "\"", "\\", "/", "\n", "\t", "\b", "\f", "\r", "\x01", "\x1f", "\x7f", "\xc3\xa9",
            "\xe6\x97\xa5", "\xf0\x9f\x98\x80", "\xff", "\xc3", "\xe6\x97", "\xed\xa0\x80", "\xc0\xaf",
            "\xf4\x90\x80\x80", std::string_view("\0", 1),
        };
        std::string text;
        for (std::size_t n = Below(6); n > 0; --n) text += pieces[Below(std::size(pieces))];
        return text;
    }

    std::mt19937 random_;
};

TEST(JsonTest, WriteGivesTheTextOfTheTreeDumped) {
    EXPECT_EQ(Json::Write(Everything{}, true), Json::Dump(Json::ToJson(Everything{}), true)); // every container empty
    Fuzz fuzz(1);
    for (int i = 0; i < 500; ++i) {
        const Everything e = fuzz.Record();
        ASSERT_EQ(Json::Write(e, false), Json::Dump(Json::ToJson(e), false)) << "record " << i;
        ASSERT_EQ(Json::Write(e, true), Json::Dump(Json::ToJson(e), true)) << "record " << i;
    }
    const std::vector<std::vector<Sub>> nestedEmpty{{}, {{"x", 1}}, {}};
    EXPECT_EQ(Json::Write(nestedEmpty, true), Json::Dump(Json::ToJson(nestedEmpty), true));
    EXPECT_EQ(Json::Write(2.0, false), "2.0");
    EXPECT_EQ(Json::Write(std::string("\x7f\x1f"), false), "\"\x7f\\u001f\"");
}

// The outcome of Read, against FromJson of the text parsed into nlohmann's tree.
struct Outcome {
    bool read;
    std::string record;
    std::vector<std::string> log;
    bool operator==(const Outcome&) const = default;
};

template <typename Decode>
Outcome Decoded(Decode decode) {
    LogCapture log;
    Everything e;
    const bool read = decode(e);
    return {read, Json::Write(e, false), log.lines};
}

void ExpectReadAsTree(std::string_view text) {
    const Outcome direct = Decoded([&](Everything& e) { return Json::Read(text, e); });
    const Outcome tree = Decoded([&](Everything& e) {
        Json::Value json;
        return Json::Parse(text, json) && Json::FromJson(json, e);
    });
    EXPECT_EQ(direct.read, tree.read) << text;
    EXPECT_EQ(direct.record, tree.record) << text;
    EXPECT_EQ(direct.log, tree.log) << text;
}

// Texts at a reader's edges.
std::vector<std::string> OddTexts() {
    const std::string deep = std::string(1100, '[') + std::string(1100, ']'); // beyond simdjson's depth
    return {
        // The last of equal keys counts; a map keeps the first one's place.
        R"({"small":1,"small":"x"})",
        R"({"small":"x","small":2,"flag":true})",
        R"({"flag":true,"small":5,"flag":false})",
        R"({"byName":{"a":{"count":1},"b":5,"a":{"count":"x"}}})",
        R"({"byName":{"b":3,"a":{},"b":{"name":"bee"}},"subs":[{"name":"x","count":1,"name":"y"}]})",
        // Out of order, unknown, missing and mistyped keys.
        R"({"text":"t","flag":true,"nested":{"count":4,"name":"n"}})",
        R"({"flag":true,"zzz":[1,{"a":2}],"small":2})",
        R"({"grid":[[1],"x",[2,2.5,3.0]],"bits":[true,0],"kind":3,"single":3.5e38,"texts":["a",1]})",
        // Numbers at the edges.
        R"({"small":-0,"single":-0,"precise":-0.0,"wide":-9223372036854775808,"huge":18446744073709551615})",
        R"({"wide":9223372036854775808,"small":1e2,"precise":1e-400,"doubles":[5e-324,1.7976931348623157e308]})",
        // Texts simdjson refuses and nlohmann reads, or neither reads.
        "\xEF\xBB\xBF{\"small\":3}",
        R"({"huge":18446744073709551616,"wide":-9223372036854775809})",
        R"({"small":4,"other":)" + deep + "}",
        std::string("{\"small\":5}\0", 12),
        R"({"small":1e400})",
        R"({"text":"\ud800"})",
        R"({"small":1,})",
        "[]",
        "",
        R"({"text":"a\u0000b\ud83d\ude00\n","texts":["\u00e9",""]})",
    };
}

TEST(JsonTest, ReadDecodesAsFromJsonOfTheParsedTree) {
    for (const std::string& text : OddTexts()) ExpectReadAsTree(text);
    LogCapture log;
    Everything e;
    EXPECT_FALSE(Json::Read(R"({"secret":"x","small":1e400})", e));
    EXPECT_THAT(log.lines, ElementsAre("Json:Read() the text is not valid JSON: a number is out of range"));
    Fuzz fuzz(2);
    for (int i = 0; i < 200; ++i) {
        const Everything e = fuzz.Record();
        ExpectReadAsTree(Json::Write(e, i % 2 == 0));
    }
}

TEST(JsonTest, ReadReplacingGivesWhatReadGivesAFreshRecord) {
    std::vector<std::string> texts = OddTexts();
    // Written texts with one thing changed, which the one-pass reader must leave to Read.
    const std::string written = Json::Write(Everything{}, false);
    const std::pair<std::string_view, std::string_view> changes[] = {
        {R"("small":0)", R"("small":3.0)"}, {R"("small":0)", R"("small":-0)"},
        {R"("small":0)", R"("small":2147483648)"}, {R"("small":0)", R"("small":null)"},
        {R"("single":0.0)", R"("single":5)"}, {R"("single":0.0)", R"("single":3.5e38)"},
        {R"("single":0.0)", R"("single":-0)"}, {R"("precise":0.0)", R"("precise":1e-400)"},
        {R"("huge":0)", R"("huge":-1)"}, {R"("huge":0)", R"("huge":18446744073709551615)"},
        {R"("kind":0)", R"("kind":3)"}, {R"("kind":0)", R"("kind":1.0)"},
        {R"("text":"")", R"("text":"\ud800")"}, {R"("text":"")", R"("text":"a\u00e9\"")"},
        {R"("bits":[])", R"("bits":[true,0])"}, {R"("grid":[])", R"("grid":[[1],"x"])"},
        {R"("byName":{})", R"("byName":{"a":{"name":"x","count":1},"a":{"name":"y","count":2}})"},
        {R"("byName":{})", R"("byName":{"b":{"name":"","count":0},"\u0061":{"name":"","count":1}})"},
        {R"("subs":[])", R"("subs":[{"count":1,"name":"x"}])"},
        {R"("subs":[])", R"("subs":[{"name":"x","count":1,"name":"y"}])"},
        {R"("count":0})", R"("count":0,"extra":1})"}, {R"("flag")", R"("fl\u0061g")"},
        {R"("flag":false,)", ""}, {R"(}})", R"(},"flag":true})"}, {R"(}})", R"(}} {})"},
        {R"("small":0)", R"("small":01)"}, {R"("single":0.0)", R"("single":1.)"},
        {R"("huge":0)", R"("huge":18446744073709551616)"}, {R"("wide":0)", R"("wide":-9223372036854775808)"},
        {R"("wide":0)", R"("wide":-9999999999999999999)"},
        {R"("text":"")", "\"text\":\"a\tb\""}, {R"("text":"")", "\"text\":\"\xff\""},
    };
    for (const auto& [from, to] : changes) {
        std::string text = written;
        text.replace(text.find(from), from.size(), to);
        texts.push_back(text);
    }
    Fuzz fuzz(3);
    for (int i = 0; i < 200; ++i) {
        const std::string text = Json::Write(fuzz.Record(), i % 2 == 0);
        texts.push_back(text);
        texts.push_back(text.substr(0, text.size() * (i % 10) / 10));
    }
    for (const std::string& text : texts) {
        const Outcome fresh = Decoded([&](Everything& e) { return Json::Read(text, e); });
        const Everything used = fuzz.Record(); // what an earlier read left
        const Outcome replacing = Decoded([&](Everything& e) {
            e = used;
            return Json::ReadReplacing(text, e);
        });
        EXPECT_EQ(replacing.read, fresh.read) << text;
        if (fresh.read) {
            EXPECT_EQ(replacing.record, fresh.record) << text;
        }
        EXPECT_EQ(replacing.log, fresh.log) << text;
    }

    // A text as Write writes it lands in the record's own lists.
    Everything big, small;
    big.subs.assign(3, {"sub", 1});
    big.grid.assign(2, {1, 2, 3});
    small.subs = {{"a", 2}, {"b", 3}};
    small.grid = {{4}};
    const Sub* subs = big.subs.data();
    const int* row = big.grid[0].data();
    for (const bool indented : {false, true}) {
        ASSERT_TRUE(Json::ReadReplacing(Json::Write(small, indented), big));
        EXPECT_EQ(Json::Write(big, false), Json::Write(small, false));
        EXPECT_EQ(big.subs.data(), subs);
        EXPECT_EQ(big.grid[0].data(), row);
    }
}

TEST(JsonTest, ReadFromALogSinkDuringARead) {
    // The outer read warns about "level" before it decodes "subs" from its document.
    std::vector<int> inner;
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view) {
        Sub s;
        if (Json::Read(R"({"name":"inner","count":7})", s)) inner.push_back(s.count);
    });
    Record r;
    const bool read = Json::Read(R"({"level":"x","subs":[{"name":"a","count":1},{"name":"b","count":2}]})", r);
    Log::SetSink(previous);
    EXPECT_TRUE(read);
    EXPECT_EQ(inner, std::vector<int>{7});
    ASSERT_EQ(r.subs.size(), 2u);
    EXPECT_EQ(r.subs[1].name, "b");
    EXPECT_EQ(r.subs[1].count, 2);
}

} // namespace
} // namespace tg
