/*
 * Checks how a dictionary's lesson list is read from JSON text and written back. Text that is no
 * JSON object gives no result at all, an object without a usable lesson array gives a result whose
 * list is absent, and an empty array gives a list that is present and empty; the tests keep these
 * three apart. The last test runs Parse and ParseTree over the same texts and compares both
 * results and log lines, so a change to one reader has to hold for the other.
 */
#include "data/DictionaryLessonList.h"
#include "platform/core/Build.h"
#include "tests/platform/core/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tg {
namespace {

TEST(DictionaryLessonListTest, TellsAMissingLessonArrayFromAnEmptyOne) {
    EXPECT_FALSE(DictionaryLessonList::Parse("not json"));
    EXPECT_FALSE(DictionaryLessonList::Parse(""));
    EXPECT_FALSE(DictionaryLessonList::Parse("[]"));

    const auto missing = DictionaryLessonList::Parse(R"({"version":"1.2"})");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->version, "1.2");
    EXPECT_FALSE(missing->lesson_list);

    // A value of the wrong type is treated like a missing key and does not reject the document: 7
    // reads as an empty version and {} as no lesson array.
    const auto notAnArray = DictionaryLessonList::Parse(R"({"version":7,"lesson_list":{}})");
    ASSERT_TRUE(notAnArray);
    EXPECT_EQ(notAnArray->version, "");
    EXPECT_FALSE(notAnArray->lesson_list);

    const auto empty = DictionaryLessonList::Parse(R"({"lesson_list":[]})");
    ASSERT_TRUE(empty && empty->lesson_list);
    EXPECT_TRUE(empty->lesson_list->empty());
}

TEST(DictionaryLessonListTest, ReadsMissingKeysAsDefaultsAndRoundTrips) {
    const auto list = DictionaryLessonList::Parse(
        R"({"lesson_list":[{"id":3,"word_list":[{"id":"3_1","name":"ねこ（猫）","frame":"cat","extra":1}]},{"name":"x"}]})");
    ASSERT_TRUE(list && list->lesson_list);
    ASSERT_EQ(list->lesson_list->size(), 2u);
    const DictionaryLesson& lesson = list->lesson_list->front();
    EXPECT_EQ(lesson.id, 3);
    EXPECT_EQ(lesson.level, 0);
    EXPECT_EQ(lesson.name, "");
    ASSERT_EQ(lesson.word_list.size(), 1u);
    EXPECT_EQ(lesson.word_list[0], (DictionaryWord{.id = "3_1", .name = "ねこ（猫）", .frame = "cat"}));
    // The second lesson holds only a name, so its id and level read as 0 and its word list is
    // empty.
    EXPECT_EQ(list->lesson_list->back(), (DictionaryLesson{0, "x", 0, {}}));

    const auto again = DictionaryLessonList::Parse(list->Write(true));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->lesson_list, list->lesson_list);
    // An absent list has to stay absent through Write, or it would come back as a dictionary with
    // no lessons.
    EXPECT_FALSE(DictionaryLessonList::Parse(DictionaryLessonList{}.Write(false))->lesson_list);
}

// Parse reads with simdjson and leaves what it refuses to nlohmann: both must
// give what nlohmann alone gives, the same warnings included.
TEST(DictionaryLessonListTest, ReadsAsNlohmannAloneReads) {
    const std::string deep = std::string(1100, '[') + std::string(1100, ']'); // beyond simdjson's depth
    std::vector<std::string> texts = {
        R"({"version":"1","version":"2","lesson_list":[],"lesson_list":[{"id":4}]})",
        R"({"lesson_list":[{"id":1}],"lesson_list":7,"version":3})",
        R"({"lesson_list":[{"id":"x","level":2.0,"name":5},7,{"word_list":[{"id":1},{"id":"1_1","id":"1_2"}]}]})",
        R"({"lesson_list":[{"id":-0,"level":1e2},{"id":2147483648},{"id":2.5},{"level":18446744073709551615}]})",
        R"({"version":"a\u0000b\ud83d\ude00","lesson_list":[{"name":"\u00e9","word_list":[{"name":"ねこ"}]}]})",
        "\xEF\xBB\xBF{\"version\":\"bom\"}",
        R"({"lesson_list":[{"id":18446744073709551616}]})",
        R"({"version":"d","other":)" + deep + "}",
        std::string("{\"version\":\"nul\"}\0", 17),
        R"({"lesson_list":[{"level":1e400}]})",
        R"({"version":"\ud800"})",
        R"({"version":"1",})",
        "{\"version\":\"\xC3\"}",
        "[]",
        "",
    };
    std::ifstream shipped(Build::SourceDir() / "content/Dictionary1/en.json");
    texts.push_back((std::ostringstream() << shipped.rdbuf()).str());
    // A file that did not open would give an empty text, on which the readers could agree, so the
    // size shows that a real dictionary is compared.
    ASSERT_GT(texts.back().size(), 1000u);
    // Each call gets its own capture, so the two readers' lines stay apart; they are copied into
    // the pair before the capture ends.
    const auto read = [](auto parse, const std::string& text) {
        LogCapture log;
        std::optional<DictionaryLessonList> list = parse(text);
        return std::pair{std::move(list), log.lines};
    };
    for (const std::string& text : texts) {
        const auto [parsed, parsedLog] = read(DictionaryLessonList::Parse, text);
        const auto [tree, treeLog] = read(DictionaryLessonList::ParseTree, text);
        ASSERT_EQ(parsed.has_value(), tree.has_value()) << text;
        if (parsed) {
            EXPECT_EQ(parsed->version, tree->version) << text;
            EXPECT_EQ(parsed->lesson_list, tree->lesson_list) << text;
        }
        EXPECT_EQ(parsedLog, treeLog) << text;
    }
}

} // namespace
} // namespace tg
