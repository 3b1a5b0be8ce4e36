#include "shell/assets/ContentNames.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(ContentNamesTest, SpellsEachKindOfNameAsTheLoadersRequestIt) {
    const std::pair<std::string, std::string> cases[] = {
        {ContentNames::Cards(ContentNames::LessonOf("12_3")), "cards/12.bundle"},
        {ContentNames::NewCards("13"), "cards_new/13.bundle"},
        {ContentNames::Voice("Hakuren", "5"), "voice/hakuren/5.bundle"},
        {ContentNames::Articles("Neyumi"), "voice/neyumi/article.bundle"},
        {ContentNames::VoiceSamples("Neyumi")[0], "Sound/voice_sample_Neyumi"},
        {ContentNames::VoiceSamples("Neyumi")[1], "Sound/voice_sample_neyumi"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST(ContentNamesTest, OnlyFourLessonsHaveTheSecondPictureSet) {
    for (const char* lesson : {"1", "13", "24", "38"}) EXPECT_TRUE(ContentNames::HasNewCards(lesson)) << lesson;
    for (const char* lesson : {"2", "10", "130", "3", ""}) EXPECT_FALSE(ContentNames::HasNewCards(lesson)) << lesson;
    const auto names = ContentNames::Bundles({"1", "2"}, {"Hakuren"});
    EXPECT_EQ(names, (std::vector<std::string>{"cards/1.bundle", "cards_new/1.bundle", "cards/2.bundle",
                                               "voice/hakuren/1.bundle", "voice/hakuren/2.bundle",
                                               "voice/hakuren/article.bundle"}));
}

} // namespace
} // namespace tg
