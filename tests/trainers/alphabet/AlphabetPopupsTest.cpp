/*
 * Drives the lesson list popup and the result popup on a live scene and checks both what they show
 * and what they leave in the profile. A test seeds letter levels or lesson stars in the shared
 * Profile before Show, because rows, locks and markers are read right after it. Levels are stored
 * apart from the unlock flags, so a test can clear the one and see the other survive. Starting a
 * lesson and closing the list pass their outcome on through static fields of AlphabetManager and
 * LevelMap.
 */
#include "tests/trainers/alphabet/AlphabetFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DotSlider.h"
#include "trainers/alphabet/AlphabetCompletePopup.h"
#include "trainers/alphabet/AlphabetLessonButton.h"
#include "trainers/alphabet/AlphabetLessonPopup.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using ::testing::ElementsAre;
using Skill = Profile::SkillType;

class AlphabetPopupsTest : public AlphabetFixture {
protected:
    // Runs one frame before Show and one after it. Seed the profile first: the popup is already
    // showing when this returns, and the reference dies with the layer.
    AlphabetLessonPopup& List(Skill skill) {
        SceneObject& layer = Root("PopupLayer");
        layer.Transform().Stretch();
        AlphabetLessonPopup& popup = AlphabetLessonPopup::CreateInstance(AlphabetArt::LessonPopup(), layer);
        Frames(1);
        popup.Show(skill);
        Frames(1);
        return popup;
    }
    // Replaces the skill's whole stored progress, since it starts from an empty store: letters not
    // listed lose their record, and an empty list wipes the skill.
    static void Levels(Skill skill, const std::vector<std::pair<std::string, int>>& levels) {
        ProgressLogger store;
        for (const auto& [id, level] : levels) store.GetProgressOrDefault(id).level = level;
        Profile::instance().SaveAlphabetProgress(skill, store);
    }
    // Lesson("1", 2) gives 1_1 to 1_5 at level 2 each, so the average over the five letters is
    // simply 2/7.
    static std::vector<std::pair<std::string, int>> Lesson(const std::string& lesson, int level) {
        std::vector<std::pair<std::string, int>> levels;
        for (int i = 1; i <= 5; ++i) levels.emplace_back(lesson + "_" + std::to_string(i), level);
        return levels;
    }
    static bool Unlocked(const AlphabetLessonButton& row) { return row.startButton->interactable(); }
    // Reads the flag from the profile, not from the row, to prove that the popup wrote it.
    static bool StoredUnlocked(Skill skill, const std::string& id) {
        LessonStarsLogger stars;
        Profile::instance().LoadAlphabetLessonStars(skill, stars);
        return stars.GetIsUnlocked(id);
    }
};

TEST_F(AlphabetPopupsTest, ANewLearnerHasTheFirstLessonOpenAndEveryMarkerLit) {
    AlphabetLessonPopup& popup = List(Skill::Learn);
    ASSERT_EQ(popup.lessonButtonList.size(), 42u);
    const AlphabetLessonButton& first = *popup.lessonButtonList[0];
    const AlphabetLessonButton& second = *popup.lessonButtonList[1];
    EXPECT_TRUE(Unlocked(first));
    EXPECT_EQ(first.titleLabel->text, "Hiragana 1");
    EXPECT_EQ(first.progressLabel->text, "0%");
    EXPECT_TRUE(first.progress->ActiveSelf());
    EXPECT_FALSE(first.lockProgress->ActiveSelf());
    EXPECT_FALSE(Unlocked(second));
    EXPECT_TRUE(second.lockProgress->ActiveSelf());
    EXPECT_FLOAT_EQ(second.lockProgressImage->fillAmount, 0);
    for (const auto& marker : {popup.learnNotification, popup.listenNotification, popup.skillButtonNotification})
        EXPECT_TRUE(marker->ActiveSelf());
    // Letters at level 0 are never due, so a new learner has nothing to practise.
    EXPECT_FALSE(popup.practiceNotification->ActiveSelf());
}

// A lesson opens at half its predecessor's progress and then stays open; the
// lock bar shows twice the predecessor's progress until then.
TEST_F(AlphabetPopupsTest, LessonsOpenAtHalfTheirPredecessorsProgress) {
    Levels(Skill::Learn, Lesson("1", 2)); // 2/7 of the way
    AlphabetLessonPopup& popup = List(Skill::Learn);
    EXPECT_FALSE(Unlocked(*popup.lessonButtonList[1]));
    EXPECT_NEAR(popup.lessonButtonList[1]->lockProgressImage->fillAmount, 4.0f / 7, 1e-5);
    popup.Hide();

    // 4/7 is about 0.571: past the half, and 57% on the label. Lesson 3 stays shut because lesson
    // 2 has no progress.
    Levels(Skill::Learn, Lesson("1", 4));
    popup.Show(Skill::Learn);
    EXPECT_TRUE(Unlocked(*popup.lessonButtonList[1]));
    EXPECT_EQ(popup.lessonButtonList[0]->progressLabel->text, "57%");
    EXPECT_FALSE(Unlocked(*popup.lessonButtonList[2]));
    popup.Hide();

    // With the levels wiped, lesson 1 is back at 0, so lesson 2 can be open only because its
    // unlocking was remembered.
    Levels(Skill::Learn, {});
    popup.Show(Skill::Learn);
    EXPECT_TRUE(Unlocked(*popup.lessonButtonList[1]));
}

TEST_F(AlphabetPopupsTest, ARowShowsTheStarsOfItsLastExercise) {
    LessonStarsLogger stars;
    stars.SetStarsCount("1", 2);
    Profile::instance().SaveAlphabetLessonStars(Skill::Learn, stars);
    AlphabetLessonPopup& popup = List(Skill::Learn);
    const DotSlider& shown = *popup.lessonButtonList[0]->progressStars;
    ASSERT_EQ(shown.itemList.size(), 3u);
    EXPECT_EQ(shown.progress(), 2);
}

TEST_F(AlphabetPopupsTest, StartingALessonHandsOverItsLettersThreeTimesWithTheFlagsStored) {
    Levels(Skill::Listen, Lesson("1", 4));
    AlphabetLessonPopup& popup = List(Skill::Listen);
    popup.LessonButtonClick(*popup.lessonButtonList[1]);
    EXPECT_EQ(AlphabetManager::skill, Skill::Listen);
    EXPECT_EQ(AlphabetManager::lessonId, "2");
    EXPECT_EQ(AlphabetManager::title, "Hiragana 2");
    const std::vector<std::string> five{"2_1", "2_2", "2_3", "2_4", "2_5"};
    std::vector<std::string> expected;
    // The lesson is repeated as a whole, 2_1 to 2_5 and then from 2_1 again, which makes 15 ids
    // and keeps equal letters five places apart.
    for (int pass = 0; pass < 3; ++pass) expected.insert(expected.end(), five.begin(), five.end());
    EXPECT_EQ(AlphabetManager::letterIdList, expected);
    EXPECT_TRUE(StoredUnlocked(Skill::Listen, "2"));
}

TEST_F(AlphabetPopupsTest, ChangingTheSkillStoresTheFlagsAndShowsTheOtherSkill) {
    Levels(Skill::Learn, Lesson("1", 4));
    AlphabetLessonPopup& popup = List(Skill::Learn);
    popup.SkillChange("Listen");
    EXPECT_TRUE(StoredUnlocked(Skill::Learn, "2"));
    EXPECT_EQ(popup.skill, Skill::Listen);
    // Progress is kept per skill: lesson 2, open in Learn, is locked in Listen, where nothing has
    // been answered.
    EXPECT_FALSE(Unlocked(*popup.lessonButtonList[1]));
    popup.SkillChange("Write"); // the alphabet has no Write stores
    EXPECT_EQ(popup.skill, Skill::Listen);
}

TEST_F(AlphabetPopupsTest, PracticeMarkerNeedsThreeDueLetters) {
    for (const auto& [due, lit] : {std::pair{2, false}, {3, true}}) {
        std::vector<std::pair<std::string, int>> levels;
        for (int i = 1; i <= due; ++i) levels.emplace_back("1_" + std::to_string(i), 1); // level 1 is due at once
        Levels(Skill::Learn, levels);
        AlphabetLessonPopup& popup = List(Skill::Learn);
        EXPECT_EQ(popup.practiceNotification->ActiveSelf(), lit) << due;
        // Learn has been started in both rounds, so its marker follows the due count instead of
        // being lit regardless.
        EXPECT_EQ(popup.learnNotification->ActiveSelf(), lit) << due;
        EXPECT_TRUE(popup.listenNotification->ActiveSelf()) << due; // Listen not yet started
        // Removes the layer with its popup and runs a frame before the next round builds its own.
        Destroy(*popup.Owner().Parent());
        Frame();
    }
}

TEST_F(AlphabetPopupsTest, PracticeTopsTheDueLettersUpToTwentyFour) {
    const auto ids = [](const char* prefix, int n) {
        std::vector<std::string> list;
        for (int i = 0; i < n; ++i) list.push_back(prefix + std::to_string(i));
        return list;
    };
    // 24 is the size to fill up to, not a cap: 30 due letters come back uncut.
    EXPECT_EQ(AlphabetLessonPopup::PracticeList(ids("d", 30), ids("p", 5)), ids("d", 30));
    const auto topped = AlphabetLessonPopup::PracticeList(ids("d", 10), ids("p", 5));
    // Ten due letters leave 14 places for five others, so ids have to repeat.
    EXPECT_EQ(topped.size(), 24u);
    EXPECT_TRUE(std::equal(topped.begin(), topped.begin() + 10, ids("d", 10).begin()));
    // With no other letters to draw on, the list stays short instead of repeating the due ones.
    EXPECT_EQ(AlphabetLessonPopup::PracticeList(ids("d", 2), {}), ids("d", 2));
}

TEST_F(AlphabetPopupsTest, ClosingTheInstructionsBringsBackTheList) {
    AlphabetLessonPopup& popup = List(Skill::Learn);
    int hides = 0;
    popup.OnHide.Add([&] { ++hides; });
    popup.ShowInstruction();
    // The first Hide only leaves the instructions, so OnHide must stay silent; the second one
    // closes the popup and reports it.
    popup.Hide();
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_TRUE(popup.lessonListPanel->ActiveSelf());
    EXPECT_FALSE(popup.instructionPanel->ActiveSelf());
    EXPECT_EQ(hides, 0);
    popup.Hide();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_EQ(hides, 1);
}

TEST_F(AlphabetPopupsTest, ResultTimeIsTheWholeSecondsAsMinutesAndSecondsOfTheHour) {
    AlphabetCompletePopup& result = AlphabetCompletePopup::CreateInstance(AlphabetArt::CompletePopup(), Root("PopupLayer"));
    Frames(1);
    // 75.9 is cut to 75 seconds, 1:15. 3605.4 is an hour and 5 seconds, and the hour is dropped.
    // Negative time counts as 0.
    for (const auto& [seconds, text] : {std::pair{0.0f, "00:00"}, {75.9f, "01:15"}, {3605.4f, "00:05"}, {-3.0f, "00:00"}}) {
        result.Show(Skill::Learn, 1, seconds);
        EXPECT_EQ(result.timeScoreLabel->text, text) << seconds;
    }
}

TEST_F(AlphabetPopupsTest, ResultLessonsOpensTheListAndItsCloseGoesHome) {
    SceneObject& layer = Root("PopupLayer");
    AlphabetCompletePopup& result = AlphabetCompletePopup::CreateInstance(AlphabetArt::CompletePopup(), layer);
    Frames(1);
    result.Show(Skill::Listen, 3, 12);
    Frames(1);
    EXPECT_THAT(usage, ElementsAre(std::pair{ShellSeam::StatType::AlphabetCompleteTimes, 1}));
    result.Lessons();
    result.Lessons(); // the home subscription is made once
    ASSERT_TRUE(AlphabetLessonPopup::instance);
    AlphabetLessonPopup& list = *AlphabetLessonPopup::instance;
    EXPECT_FALSE(result.Owner().ActiveSelf());
    EXPECT_TRUE(list.Owner().ActiveSelf());
    EXPECT_EQ(list.skill, Skill::Listen);
    // Closing a list that was opened from a result sets LevelMap's flag and hands it the skill of
    // that result.
    list.Hide();
    EXPECT_TRUE(LevelMap::autoOpenAlphabet);
    EXPECT_EQ(LevelMap::skill, Skill::Listen);
}

} // namespace
} // namespace tg::test
