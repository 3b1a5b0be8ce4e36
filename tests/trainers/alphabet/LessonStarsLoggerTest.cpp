/*
 * Checks the store of stars, unlock flags and repeat counts per lesson: what a read adds, and how
 * the records travel through JSON and the profile.
 */
#include "trainers/alphabet/LessonStarsLogger.h"

#include "data/Profile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(LessonStarsLoggerTest, ReadsAddRecordsAndTheStoredFormKeepsKeyOrder) {
    LessonStarsLogger stars;
    stars.FromJson("");
    // The read itself adds a record for 2, which is why 2 stands before 1 in the stored text.
    EXPECT_FALSE(stars.GetIsUnlocked("2"));
    stars.SetIsUnlocked("1", true);
    stars.SetStarsCount("1", 3);
    stars.IncRepeatCount("1", 2);
    EXPECT_EQ(stars.ToJson(),
              R"({"list":[{"id":"2","starsCount":0,"isUnlocked":false,"repeatCount":0,"repeatTime":0},)"
              R"({"id":"1","starsCount":3,"isUnlocked":true,"repeatCount":2,"repeatTime":0}]})");
}

TEST(LessonStarsLoggerTest, TravelsThroughTheProfileTextOfItsSkill) {
    Profile profile;
    LessonStarsLogger stars;
    stars.SetStarsCount("4", 2);
    profile.SaveAlphabetLessonStars(Profile::SkillType::Listen, stars);
    EXPECT_EQ(profile.alphabetLessonStarsLearn, "");

    LessonStarsLogger loaded;
    profile.LoadAlphabetLessonStars(Profile::SkillType::Listen, loaded);
    EXPECT_EQ(loaded.GetStarsCount("4"), 2);
    // Text cut off midway has to empty the store, not keep the lesson loaded before.
    loaded.FromJson("{\"list\":");
    EXPECT_TRUE(loaded.lessonStarList().empty());
}

} // namespace
} // namespace tg
