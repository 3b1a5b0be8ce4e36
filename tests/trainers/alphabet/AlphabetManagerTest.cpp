#include "tests/trainers/alphabet/AlphabetFixture.h"

#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DotSlider.h"
#include "shell/widgets/Timer.h"
#include "trainers/alphabet/AlphabetCompletePopup.h"
#include "trainers/alphabet/AlphabetQuestion.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using Result = AlphabetManager::ChallengeResult;
using Skill = Profile::SkillType;

class AlphabetManagerTest : public AlphabetFixture {
protected:
    // Letters already met once, so that they are graded rather than previewed.
    static void AtLevelOne(const std::vector<std::string>& ids) {
        ProgressLogger store;
        for (const auto& id : ids) store.GetProgressOrDefault(id).level = 1;
        Profile::instance().SaveAlphabetProgress(Skill::Learn, store);
    }
    static bool ResultShown() {
        return AlphabetCompletePopup::instance && AlphabetCompletePopup::instance->Owner().ActiveSelf();
    }
    static bool Open(const AlphabetManager& screen) {
        for (AlphabetAnswerButton* tile : Shown(screen))
            if (tile->interractable()) return true;
        return screen.helpButton->interactable();
    }
};

TEST_F(AlphabetManagerTest, NewLettersAreShownAloneThenComeBackWithTwoTiles) {
    AlphabetManager& screen = Run(Skill::Learn, {"1_1", "1_2", "1_3"});
    EXPECT_TRUE(screen.learnQuestion->Owner().ActiveSelf());
    EXPECT_FALSE(screen.listenQuestion->Owner().ActiveSelf());
    for (int letter = 0; letter < 3; ++letter) {
        ASSERT_EQ(Shown(screen).size(), 1u) << letter;
        EXPECT_TRUE(Shown(screen)[0] == screen.answerList->answerButtonList[0].Get());
        EXPECT_EQ(screen.challengeResult, Result::Preview);
        EXPECT_THAT(screen.question->example->text, ::testing::StartsWith("("));
        Tile(screen, true).Click();
        Advance(1);
    }
    for (const char* id : {"1_1", "1_2", "1_3"}) EXPECT_EQ(screen.progressLogger.GetLevel(id), 1) << id;
    EXPECT_EQ(Shown(screen).size(), 2u);
    EXPECT_EQ(screen.challengeResult, Result::Unknown);
    EXPECT_FALSE(ResultShown());
}

// A wrong first answer costs its position the star share; the lesson's stars
// are replaced by the new ones even when lower.
TEST_F(AlphabetManagerTest, FinishedLessonStoresItsStarsAndOpensTheResult) {
    Profile::instance().effects.questionWithTimer = false;
    AtLevelOne({"1_1", "1_2", "1_3"});
    LessonStarsLogger before;
    before.SetStarsCount("1", 3);
    Profile::instance().SaveAlphabetLessonStars(Skill::Learn, before);
    AlphabetManager& screen = Run(Skill::Learn, {"1_1", "1_2", "1_3"}, "1");
    bool missed = false;
    for (int i = 0; i < 30 && !ResultShown(); ++i) {
        if (!missed) {
            Tile(screen, false).Click();
            missed = true;
        }
        Tile(screen, true).Click();
        Advance(1);
    }
    ASSERT_TRUE(ResultShown());
    const AlphabetCompletePopup& result = *AlphabetCompletePopup::instance;
    EXPECT_EQ(result.grade->progress(), 2);
    EXPECT_EQ(result.timeScoreLabel->text, "00:00");
    LessonStarsLogger stored;
    Profile::instance().LoadAlphabetLessonStars(Skill::Learn, stored);
    EXPECT_EQ(stored.GetStarsCount("1"), 2);
    EXPECT_EQ(stored.GetRepeatCount("1"), 1);
    EXPECT_THAT(usage, ::testing::ElementsAre(std::pair{ShellSeam::StatType::AlphabetCompleteTimes, 1}));
}

// Help or a resume after the right tile must not answer the letter again, and
// a hidden countdown stays paused through a pause and a resume.
TEST_F(AlphabetManagerTest, ALetterIsAnsweredOnce) {
    Profile::instance().effects.questionWithTimer = false;
    AtLevelOne({"1_1", "1_2"});
    AlphabetManager& screen = Run(Skill::Learn, {"1_1", "1_2"});
    int completions = 0;
    screen.OnChallengeComplete.Add([&] { ++completions; });
    Timer& timer = *screen.question->timer;
    screen.PauseLesson();
    screen.ResumeLesson();
    EXPECT_TRUE(timer.isPaused);
    EXPECT_TRUE(Open(screen));

    Tile(screen, true).Click();
    screen.HelpButton();
    screen.PauseLesson();
    screen.ResumeLesson();
    EXPECT_FALSE(Open(screen));
    EXPECT_TRUE(timer.isPaused);
    Advance(0.4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(screen.exercise->correctAnswerCount(), 1);
}

TEST_F(AlphabetManagerTest, TimeoutAndHelpTapTheRightTileAndBringTheLetterBack) {
    for (const bool help : {false, true}) {
        AtLevelOne({"1_1", "1_2"});
        AlphabetManager& screen = Run(Skill::Learn, {"1_1", "1_2"});
        const std::string first = screen.ActiveLetterId();
        if (help) screen.HelpButton();
        else Advance(20.2);
        EXPECT_EQ(screen.challengeResult, help ? Result::Help : Result::Timeout) << help;
        EXPECT_TRUE(Tile(screen, true).correctAnswer->ActiveSelf()) << help;
        Advance(1);
        EXPECT_EQ(screen.progressLogger.GetLevel(first), 1) << help;
        EXPECT_EQ(screen.exercise->correctAnswerCount() + screen.exercise->wrongAnswerCount(), 0) << help;
        // The other letter, then the repeated one.
        Tile(screen, true).Click();
        Advance(1);
        EXPECT_EQ(screen.ActiveLetterId(), first) << help;
        Destroy(*scene().Find("Canvas"));
        Frame();
    }
}

TEST_F(AlphabetManagerTest, PauseBetweenLettersStartsTheNextOnePaused) {
    AtLevelOne({"1_1", "1_2"});
    AlphabetManager& screen = Run(Skill::Learn, {"1_1", "1_2"});
    const std::string first = screen.ActiveLetterId();
    Tile(screen, true).Click();
    Advance(0.4); // graded; the next letter is half a second away
    screen.PauseLesson();
    Advance(1);
    ASSERT_NE(screen.ActiveLetterId(), first);
    EXPECT_FALSE(Open(screen));
    EXPECT_TRUE(screen.question->timer->isPaused);
    screen.ResumeLesson();
    EXPECT_TRUE(Open(screen));
    EXPECT_FALSE(screen.question->timer->isPaused);
}

TEST_F(AlphabetManagerTest, ListenTilesOfferKanaAndLeavingOpensTheListOfTheSkill) {
    AlphabetManager& screen = Run(Skill::Listen, {"1_1"});
    EXPECT_TRUE(screen.listenQuestion->Owner().ActiveSelf());
    EXPECT_FALSE(screen.learnAnswerList->Owner().ActiveSelf());
    EXPECT_EQ(Tile(screen, true).challengeLabel->text, "あ");
    screen.LoadPreviousScene();
    EXPECT_EQ(LevelMap::skill, Skill::Listen);
    EXPECT_TRUE(LevelMap::autoOpenAlphabet);
}

} // namespace
} // namespace tg::test
