#include "tests/lessons/LessonFixture.h"

#include "lessons/LetterList.h"
#include "lessons/Write.h"
#include "platform/engine/SceneObject.h"
#include "shell/menus/SideMenu.h"
#include "shell/menus/UserMenu.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPointer.h"

namespace tg::test {
namespace {

using Skill = Profile::SkillType;
using State = Lesson::CardState;

class LessonTourTest : public LessonFixture {
protected:
    static void Pending(const char* tour) { Profile::instance().MarkTutorialAsIncomplete(tour); }
    // The shown copies of a tour under the popup layer.
    static int Showing(const char* tour) {
        int shown = 0;
        for (const auto& child : Lesson::instance->popupLayer->Children())
            if (child->Name() == tour && !child->IsDestroying())
                for (const auto& step : child->Children())
                    if (step->ActiveInHierarchy()) ++shown;
        return shown;
    }
    void TapInTour(const char* tour, const char* path) {
        SceneObject* root = Lesson::instance->popupLayer->Find(tour);
        ASSERT_TRUE(root);
        SceneObject* target = root->Find(path);
        ASSERT_TRUE(target) << path;
        TapObject(*target);
        Advance(0.1);
    }
};

// The first tap on the back button pauses the lesson for the tour; its close
// resumes it, and the next tap leaves without a tour.
TEST_F(LessonTourTest, TheCancelTourPausesThenResumes) {
    Pending(LessonTourArt::CancelLessonName);
    SetHistory(Skill::Learn, "1_1", {1});
    Learn& learn = Run({"1_1"});
    UserMenu::instance->OnBackButtonClick.Invoke();
    EXPECT_TRUE(learn.IsPaused());
    Advance(0.1);
    EXPECT_EQ(Showing(LessonTourArt::CancelLessonName), 1);
    TapInTour(LessonTourArt::CancelLessonName, "Step1/Panel/Finish");
    EXPECT_FALSE(learn.IsPaused());
    EXPECT_TRUE(Answer(true).nextButton->interactable());
    EXPECT_TRUE(Profile::instance().IsTutorialCompleted(LessonTourArt::CancelLessonName));
    UserMenu::instance->OnBackButtonClick.Invoke();
    Advance(0.1);
    EXPECT_FALSE(learn.IsPaused());
    EXPECT_EQ(Showing(LessonTourArt::CancelLessonName), 0);
}

// The lesson tour starts with the first card and ends with the help it
// explains: a tap on the lit help button judges the card although the pause
// holds the menu, and the next card closes the tour.
TEST_F(LessonTourTest, TheLessonTourEndsWithTheHelpItExplains) {
    Pending(LessonTourArt::LessonName);
    SetHistory(Skill::Learn, "1_1", {1});
    SetHistory(Skill::Learn, "1_2", {1});
    Learn& learn = Run({"1_1", "1_2"});
    Advance(0.2);
    EXPECT_TRUE(learn.IsPaused());
    ASSERT_EQ(Showing(LessonTourArt::LessonName), 1);
    TapInTour(LessonTourArt::LessonName, "Step1/Panel/Next");
    TapInTour(LessonTourArt::LessonName, "Step2/Panel/Next");
    TapInTour(LessonTourArt::LessonName, "Step3/Membrane Hole Hint");
    EXPECT_EQ(learn.hintUsedTimes, 1);
    Advance(4);
    EXPECT_EQ(learn.repeatWordIdList.size(), 1u);
    EXPECT_FALSE(learn.IsPaused());
    EXPECT_EQ(learn.cardState(), State::Open);
    EXPECT_EQ(Showing(LessonTourArt::LessonName), 0);
    EXPECT_TRUE(Profile::instance().IsTutorialCompleted(LessonTourArt::LessonName));
}

// The toolbar's tutorial button shows the tour again, once however often it
// is pressed, and the run resumes when it closes.
TEST_F(LessonTourTest, AReplayShowsOneTour) {
    Pending(LessonTourArt::HowToFinishName); // stays pending and is prepared again
    SetHistory(Skill::Learn, "1_1", {1});
    Learn& learn = Run({"1_1"});
    for (int i = 0; i < 2; ++i) SideMenu::instance->OnTutorial.Invoke();
    Advance(0.2);
    EXPECT_EQ(Showing(LessonTourArt::LessonName), 1);
    int copies = 0;
    for (const auto& child : learn.popupLayer->Children())
        if (child->Name() == LessonTourArt::HowToFinishName && !child->IsDestroying()) ++copies;
    EXPECT_EQ(copies, 1);
    TapInTour(LessonTourArt::LessonName, "Step1/Panel/Skip");
    EXPECT_FALSE(learn.IsPaused());
}

// Write's tour waits for a card that asks for special characters, shows on
// it once with its arrow on the tiles and holds the run until it closes.
TEST_F(LessonTourTest, TheSpecialCharacterTourWaitsForACardThatNeedsIt) {
    Pending(LessonTourArt::SpecialCharacterName);
    Write& write = Run<Write>({"2_1", "2_2", "2_3"});
    Advance(0.2);
    EXPECT_FALSE(write.IsPaused());
    EXPECT_EQ(Showing(LessonTourArt::SpecialCharacterName), 0);
    write.showSpecialCharacterTutorial = true; // what a Full-keyboard word with an accent sets
    write.letterListControler->AnswerHelp();
    Advance(4);
    EXPECT_TRUE(write.IsPaused());
    ASSERT_EQ(Showing(LessonTourArt::SpecialCharacterName), 1);
    const SceneObject* arrow = write.popupLayer->Find(LessonTourArt::SpecialCharacterName)->Find("Step1/Arrow Keyboard");
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->GetComponent<TutorialPointer>()->pointToObject.Get(), write.letterListControler->cardContainer.Get());
    TapInTour(LessonTourArt::SpecialCharacterName, "Step1/Panel/Finish");
    EXPECT_FALSE(write.IsPaused());
    EXPECT_TRUE(Profile::instance().IsTutorialCompleted(LessonTourArt::SpecialCharacterName));
    write.letterListControler->AnswerHelp();
    Advance(4);
    EXPECT_FALSE(write.IsPaused());
    EXPECT_EQ(Showing(LessonTourArt::SpecialCharacterName), 0);
}

// The toolbar's tutorial button on Write shows the special-character tour at
// once, one copy however often it is pressed.
TEST_F(LessonTourTest, AWriteReplayShowsOneSpecialCharacterTour) {
    Write& write = Run<Write>({"2_1"});
    for (int i = 0; i < 2; ++i) SideMenu::instance->OnTutorial.Invoke();
    Advance(0.2);
    EXPECT_TRUE(write.IsPaused());
    int copies = 0;
    for (const auto& child : write.popupLayer->Children())
        if (child->Name() == LessonTourArt::SpecialCharacterName && !child->IsDestroying()) ++copies;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(Showing(LessonTourArt::SpecialCharacterName), 1);
    TapInTour(LessonTourArt::SpecialCharacterName, "Step1/Panel/Finish");
    EXPECT_FALSE(write.IsPaused());
    EXPECT_TRUE(write.letterListControler->cardContainer->ActiveInHierarchy());
}

} // namespace
} // namespace tg::test
