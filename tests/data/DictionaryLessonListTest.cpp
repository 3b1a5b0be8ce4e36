#include "data/DictionaryLessonList.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(list->lesson_list->back(), (DictionaryLesson{0, "x", 0, {}}));

    const auto again = DictionaryLessonList::Parse(list->Write(true));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->lesson_list, list->lesson_list);
    EXPECT_FALSE(DictionaryLessonList::Parse(DictionaryLessonList{}.Write(false))->lesson_list);
}

} // namespace
} // namespace tg
