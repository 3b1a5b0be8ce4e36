/*
 * Checks the level map through whole visits: the profile and the hand-off fields are set first,
 * Visit loads the scene, and the outcome is read from the rows, the profile or the recorder's
 * lines. Input that the map takes up as it starts has to be in place before Visit. Loading "Main"
 * is how a test leaves the map, and that is when the rows move to their holder, the active level
 * is stored and the notification listener goes.
 */
#include "tests/shell/levelmap/LevelMapFixture.h"

#include "tests/platform/core/LogCapture.h"

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPointer.h"
#include "shell/tutorial/TutorialStep.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelMapTest : public LevelMapFixture {};

TEST_F(LevelMapTest, TheFirstVisitMakesOneRowPerLevelAndLaterVisitsReuseThemInOrder) {
    Visit();
    SceneObject* holder = SceneManager::Get().PersistentScene().Find(LevelMap::CacheName);
    ASSERT_NE(holder, nullptr);
    std::vector<Ref<SceneObject>> rows;
    for (int level = 1; level <= 8; ++level) {
        ASSERT_NE(Row(level), nullptr) << level;
        // Refs rather than plain pointers, so that a destroyed row would read as empty once the
        // scene has gone.
        rows.emplace_back(Row(level));
    }
    EXPECT_EQ(Row(9), nullptr);

    Load("Main");
    ASSERT_EQ(holder->ChildCount(), 8u) << "the rows wait in the holder, not destroyed with the scene";
    EXPECT_FALSE(holder->ActiveInHierarchy()) << "and idle there";
    for (const auto& row : rows) EXPECT_TRUE(row);

    Visit();
    EXPECT_EQ(holder->ChildCount(), 0u);
    SceneObject* container = scene().Find("Canvas/LevelMap/ScrollView/Container");
    ASSERT_EQ(container->ChildCount(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(&container->Child(i), rows[i].Get()) << "same object, same place: Level " << i + 1;
        EXPECT_TRUE(rows[i]->ActiveInHierarchy());
    }
}

TEST_F(LevelMapTest, LevelsUpToTheUserLevelAreOpenAndALockedTapOffersTheCurrentExam) {
    Profile::instance().SetUserLevel(SkillType::Learn, 3);
    Visit();
    for (int level = 1; level <= 8; ++level) {
        const bool open = level <= 3;
        EXPECT_EQ(Button(level, "Lesson1 Button").Owner().GetComponent<ButtonAnimated>()->interactable(), open) << level;
        EXPECT_EQ(Button(level, "Exam Button").Owner().GetComponent<ButtonAnimated>()->interactable(), open) << level;
    }
    // Level 7 is locked, yet the popup is given 3: a locked tap passes on the user's own level,
    // not the tapped one.
    Click(Button(7, "Lesson1 Button"));
    EXPECT_THAT(recorder.calls, ElementsAre("LevelLockedPopup 3"));
    // Raises the event as the learner's choice in the popup would. The map hides the locked popup
    // before it shows the exam one, and the order of the lines proves it.
    NeighbourRecorder::Find(PopupLayer(), "LevelLockedPopup")->OnStartExam.Invoke();
    EXPECT_THAT(recorder.calls, ElementsAre("LevelLockedPopup 3", "LevelLockedPopup hide", "StartExamPopup Learn 3 0"));

    recorder.calls.clear();
    // The last number is the lesson id, which runs through the course at four lessons to a level:
    // level 2, lesson 3 is 4 + 3 = 7. Exams pass 0 there.
    Click(Button(2, "Lesson3 Button"));
    Click(Button(2, "Exam Button"));
    EXPECT_THAT(recorder.calls, ElementsAre("StartLessonPopup Learn 2 7", "StartExamPopup Learn 2 0"));
}

TEST_F(LevelMapTest, GradesAndProgressFollowTheLessonRecords) {
    Profile& profile = Profile::instance();
    profile.SetLessonProgress(SkillType::Learn, 1, {.id = 1, .progress = 34, .count = 1});
    // The exam of level 1 is stored under the negative id -1, beside lesson 1 under 1, so the two
    // records don't collide. Progress 34 earns grade 1 and 100 earns grade 3; with no record at
    // all the grade is -1.
    profile.SetLessonProgress(SkillType::Learn, -1, {.id = -1, .progress = 100, .count = 1});
    Visit();
    LessonButton& trained = Button(1, "Lesson1 Button");
    EXPECT_EQ(trained.grade, 1);
    EXPECT_TRUE(trained.gradeImage->Owner().ActiveSelf());
    EXPECT_TRUE(trained.progress->Owner().ActiveSelf());
    LessonButton& fresh = Button(1, "Lesson2 Button");
    EXPECT_EQ(fresh.grade, -1);
    EXPECT_FALSE(fresh.gradeImage->Owner().ActiveSelf()) << "never trained: no badge";
    EXPECT_FALSE(fresh.progress->Owner().ActiveSelf()) << "and no progress bar";
    EXPECT_EQ(Button(1, "Exam Button").grade, 3);
    EXPECT_EQ(Button(1, "Lesson1 Button").id, 1);
    EXPECT_EQ(Button(2, "Lesson1 Button").id, 5);
}

TEST_F(LevelMapTest, HandOffRequestsAreServedOneOfEachGroupPerVisit) {
    // Two groups are served side by side: exam or lesson, and custom or alphabet. Within a group
    // the first wins the visit and has its own field cleared, while the other keeps its request
    // for the next visit.
    LevelMap::autoStartExam = 5;
    LevelMap::autoStartLesson = 12;
    LevelMap::autoOpenCustom = true;
    LevelMap::autoOpenAlphabet = true;
    Visit();
    EXPECT_THAT(recorder.calls, ElementsAre("StartExamPopup Learn 5 0", "CustomLessonPopup Learn"));
    EXPECT_EQ(LevelMap::autoStartExam, 0);
    EXPECT_EQ(LevelMap::autoStartLesson, 12) << "waits for the next visit";
    EXPECT_FALSE(LevelMap::autoOpenCustom);
    EXPECT_TRUE(LevelMap::autoOpenAlphabet);

    recorder.calls.clear();
    Load("Main");
    Visit();
    // Lesson 12 is the last of level 3, as 2 x 4 + 4 = 12; the request holds just the id, so the
    // map has to find the level from it.
    EXPECT_THAT(recorder.calls, ElementsAre("StartLessonPopup Learn 3 12", "AlphabetLessonPopup Learn"));
    EXPECT_EQ(LevelMap::autoStartLesson, 0);
    EXPECT_FALSE(LevelMap::autoOpenAlphabet);
}

TEST_F(LevelMapTest, AnUnknownLessonRequestIsClearedWithAWarning) {
    // Clearing the request matters as much as skipping it: left at 999, it would be tried and
    // warned about again on the next visit.
    LevelMap::autoStartLesson = 999;
    // Must stand before Visit, as the warning is written while the map starts.
    LogCapture log(LogLevel::Warning);
    Visit();
    EXPECT_THAT(recorder.calls, IsEmpty());
    EXPECT_EQ(LevelMap::autoStartLesson, 0);
    EXPECT_THAT(log.lines, Contains("LevelMap:Start() autoStartLesson 999 is not a course lesson; cleared"));
}

TEST_F(LevelMapTest, LeavingStoresTheLevelLookedAtButNotBeyondTheUserLevel) {
    struct Case {
        int lookedAt, stored;
    };
    // With the user at level 4, looking at 8 stores min(8, 4) = 4, while 2 lies within reach and
    // is stored as it is.
    for (const Case c : {Case{8, 4}, Case{2, 2}}) {
        Profile::instance().SetUserLevel(SkillType::Learn, 4);
        // Starting from 1 makes sure that a stored 4 or 2 comes from leaving the map and not from
        // the case before.
        Profile::instance().SetActiveLevel(SkillType::Learn, 1);
        LevelMap& map = Visit();
        map.SetVisibleLevel(c.lookedAt, true);
        Load("Main");
        EXPECT_EQ(Profile::instance().GetActiveLevel(SkillType::Learn), c.stored) << c.lookedAt;
    }
}

TEST_F(LevelMapTest, TheNextVisitScrollsToTheActiveLevel) {
    Profile::instance().SetActiveLevel(SkillType::Learn, 5);
    LevelMap& map = Visit();
    Seconds(1);
    EXPECT_EQ(map.GetVisibleLevel(), 5);
}

TEST_F(LevelMapTest, ScrollButtonsStepWithinTheCourseAndThenOwnTheFloatingNumber) {
    Profile::instance().SetActiveLevel(SkillType::Learn, 1);
    LevelMap& map = Visit();
    Seconds(1);
    map.ScrollUp();
    EXPECT_EQ(map.currentVisibleLevel, 1) << "no level above the first";
    // No frame runs between the two taps, so currentVisibleLevel has to move with the tap itself
    // and reach 3 at once. GetVisibleLevel follows later, when the map has scrolled.
    map.ScrollDown();
    map.ScrollDown();
    EXPECT_EQ(map.currentVisibleLevel, 3);
    EXPECT_TRUE(map.levelNumberBubble->ActiveSelf());
    Seconds(2);
    EXPECT_EQ(map.GetVisibleLevel(), 3) << "a second after the last tap, the map has scrolled there";
    EXPECT_FALSE(map.levelNumberBubble->ActiveSelf());
    // Dragging moves the slider but no longer the number.
    map.UpdateScrollBar({0, 0});
    EXPECT_EQ(map.currentVisibleLevel, 3);
    // Ten steps from 3 would end at 13; the stepping stops at 8, the last level.
    for (int i = 0; i < 10; ++i) map.ScrollDown();
    EXPECT_EQ(map.currentVisibleLevel, 8) << "no level below the last";
}

TEST_F(LevelMapTest, DraggingShowsTheLevelWithItsBandForASecond) {
    LevelMap& map = Visit();
    Seconds(1);
    // 1 is the far end of the slider and stands for the last level, 8. The number is read a tick
    // later.
    map.scrollBarSlider->SetValue(1);
    Tick();
    EXPECT_EQ(map.currentVisibleLevel, 8);
    EXPECT_EQ(map.levelNumber->text, "8");
    EXPECT_TRUE(map.levelNumberBubble->ActiveSelf());
    // 66 ticks, just past the second for which the bubble stays up.
    Seconds(1.1);
    EXPECT_FALSE(map.levelNumberBubble->ActiveSelf());
}

TEST_F(LevelMapTest, TheNotificationListenerLeavesWithTheMap) {
    Visit();
    EXPECT_EQ(Neighbours::NotificationManagerOnStartWithNotification.Count(), 1u);
    Load("Main");
    EXPECT_EQ(Neighbours::NotificationManagerOnStartWithNotification.Count(), 0u);
    // The event outlives the scene, so a listener left behind would be called on a destroyed map.
    Neighbours::NotificationManagerOnStartWithNotification.Invoke(); // nothing to reach
}

TEST_F(LevelMapTest, TheFirstTutorialPointsAtTheFirstRowAndItsLastTapOpensTheFirstLesson) {
    // The fixture marks this tutorial as completed, so that has to be taken back before the map
    // starts.
    Profile::instance().MarkTutorialAsIncomplete(LevelMap::LessonExamTutorialName);
    LevelMap& map = Visit();
    ASSERT_TRUE(map.lessonExamTutorialCopy);
    SceneObject& tutorial = map.lessonExamTutorialCopy->Owner();
    SceneObject* step1 = tutorial.Find("Step1");
    ASSERT_TRUE(step1->ActiveSelf()) << "shown once it has started";
    // Rows are made at run time, so the pointers have to be aimed at the live buttons. Comparing
    // addresses shows that they hold those of level 1 and not the buttons of the same name in
    // another row.
    EXPECT_EQ(step1->Find("Arrow Lesson3")->GetComponent<TutorialPointer>()->pointToObject.Get(),
              &Button(1, "Lesson3 Button").Owner());
    EXPECT_EQ(step1->Find("Membrane Hole Exam")->GetComponent<TutorialPointer>()->pointToObject.Get(),
              &Button(1, "Exam Button").Owner());

    step1->GetComponent<TutorialStep>()->NextStep(); // the alphabet step passes: no alphabet here
    SceneObject* step2 = tutorial.Find("Step2");
    ASSERT_TRUE(step2->ActiveSelf());
    // The tap is raised on the pointer, not on the row's button, and still has to open lesson 1 of
    // level 1. The completion is checked a tick later.
    step2->Find("Membrane Hole Lesson1")->GetComponent<TutorialPointer>()->OnClick.Invoke();
    EXPECT_THAT(recorder.calls, ElementsAre("StartLessonPopup Learn 1 1"));
    Tick();
    EXPECT_TRUE(Profile::instance().IsTutorialCompleted(LevelMap::LessonExamTutorialName));
}

} // namespace
} // namespace tg::test
