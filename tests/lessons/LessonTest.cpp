/*
 * Plays whole lessons on the built scene and checks what taps, the countdown and pauses leave in
 * the run, the card and the profile. A test usually writes a word's history first, since that
 * decides whether the word opens as a preview or as a card with wrong answers beside the right
 * one. Run then builds the scene and shows the first card, so history, effects and lesson type
 * have to be set before it. After that the test taps or advances the fake clock and reads the
 * counters, the word lists and the stored record. The layout tests turn the screen instead and
 * compare world rectangles.
 */
#include "tests/lessons/LessonFixture.h"

#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Build.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/GamePausedPopup.h"
#include "shell/menus/SideMenu.h"

#include <filesystem>
#include <set>

namespace tg::test {
namespace {

using Skill = Profile::SkillType;
using State = Lesson::CardState;

// Ids are the lesson and the word's place in it, counted from 1: LessonWords(1, 8) gives "1_1" to
// "1_8".
std::vector<std::string> LessonWords(int lesson, int count) {
    std::vector<std::string> ids;
    for (int i = 1; i <= count; ++i) ids.push_back(std::to_string(lesson) + "_" + std::to_string(i));
    return ids;
}

class LessonTest : public LessonFixture {};

TEST_F(LessonTest, ARunTakesAtMostThirtySixWordsAndPreviewsNewOnes) {
    std::vector<std::string> forty;
    // Gathers words lesson by lesson; the inner check stops in the middle of a lesson, so the list
    // ends at exactly 40.
    for (int lesson = 1; forty.size() < 40; ++lesson)
        for (const auto& word : Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, lesson).word_list)
            if (forty.size() < 40) forty.push_back(word.id);
    Learn& learn = Run(forty);
    // Of the 40 words the run keeps 36, in the shared list and on the strip alike, while
    // originalWordIdList still holds all 40.
    EXPECT_EQ(learn.totalQuestion, 36);
    EXPECT_EQ(Lesson::wordIdList.size(), 36u);
    EXPECT_EQ(learn.progressControler->amount(), 36);
    EXPECT_EQ(learn.originalWordIdList.size(), 40u);
    // A word never answered: one card, no countdown.
    EXPECT_EQ(Cards(), 1);
    EXPECT_FALSE(Card().timer->Owner().ActiveSelf());
}

// More right answers in the history bring more cards and less time, by a scale of its own for each
// skill: 2 of 5 gives three cards in both, but 15 s in Learn and 20 s in Listen.
TEST_F(LessonTest, KnownWordsGetCardsAndSecondsByProgress) {
    struct Case {
        std::vector<int> history;
        int learnCards;
        float learnSeconds;
        int listenCards;
        float listenSeconds;
    } cases[] = {
        {{1, 0, 0, 0, 0}, 2, 20, 2, 20},
        {{1, 1, 0, 0, 0}, 3, 15, 3, 20},
        {{1, 1, 1, 0, 0}, 4, 10, 4, 15}, // 3/5 lies above 0.6 for Learn only
        {{1, 1, 1, 1, 0}, 4, 10, 5, 15},
        {{1, 1, 1, 1, 1}, 4, 10, 6, 10},
    };
    for (const Case& c : cases) {
        // Progress is stored per skill, so both records are needed for the two runs below.
        SetHistory(Skill::Learn, "1_1", c.history);
        SetHistory(Skill::Listen, "1_1", c.history);
        Run<Learn>({"1_1"});
        EXPECT_EQ(Cards(), c.learnCards) << c.history.size();
        EXPECT_EQ(Card().timer->timeAmount, c.learnSeconds);
        Run<Listen>({"1_1"});
        EXPECT_EQ(Cards(), c.listenCards);
        EXPECT_EQ(Card().timer->timeAmount, c.listenSeconds);
    }
}

TEST_F(LessonTest, APreviewTapComesBackAsAnOrdinaryCard) {
    Learn& learn = Run({"1_1"});
    ASSERT_EQ(Cards(), 1);
    TapAnswer(true);
    EXPECT_EQ(learn.cardState(), State::Frozen);
    Advance(0.2);
    EXPECT_EQ(learn.repeatWordIdList.size(), 0u); // already back in the list
    // The run has no other word, so the same one is asked again, now with a wrong card beside the
    // right one.
    EXPECT_EQ(Cards(), 2);
    EXPECT_EQ(Card().timer->timeAmount, 20);
    EXPECT_TRUE(Card().timer->Owner().ActiveSelf());
    // A preview counts as neither right nor wrong.
    EXPECT_EQ(learn.totalCorrectAnswer + learn.totalWrongAnswer, 0);
}

TEST_F(LessonTest, AJudgedCardTakesNoSecondAnswerNorMenuNorCountdown) {
    Profile::instance().effects.animateQuestion = true;
    SetHistory(Skill::Learn, "1_1", {1});
    SetHistory(Skill::Learn, "1_2", {1});
    Learn& learn = Run({"1_1", "1_2"});
    Grid().minDelay = 5; // the next card stays away
    ASSERT_EQ(learn.cardState(), State::Open); // from the slide-in on
    TapAnswer(true);                           // while the card still slides in
    ASSERT_EQ(learn.cardState(), State::Frozen);
    // Resume normally gives the buttons and the countdown back; on a judged card it must leave
    // them off.
    learn.Pause();
    learn.Resume();
    Advance(0.5); // the card arrives
    EXPECT_FALSE(learn.lessonMenuHelpButton->interactable());
    EXPECT_FALSE(Answer(false).nextButton->interactable());
    EXPECT_TRUE(Card().timer->isPaused);
    // Taken before the tap, so an answer that slipped through would show as a higher count.
    const int attempts = Grid().answerAttempts;
    TapAnswer(false);
    EXPECT_EQ(Grid().answerAttempts, attempts);
    EXPECT_EQ(learn.totalCorrectAnswer, 1);
    EXPECT_EQ(learn.totalWrongAnswer, 0);
}

// The run stays held until each Pause has had its Resume, and the paused time is one span from the
// first Pause to the last Resume: 10 + 10 + 5 = 25 s. Counting afresh from the inner Pause would
// give 15.
TEST_F(LessonTest, PausesNestAndCountFromTheOutermost) {
    SetHistory(Skill::Learn, "1_1", {1});
    Learn& learn = Run({"1_1"});
    learn.Pause();
    Advance(10);
    learn.Pause(); // a tour over the pause popup
    Advance(10);
    learn.Resume();
    EXPECT_TRUE(learn.IsPaused());
    EXPECT_FALSE(Answer(true).nextButton->interactable());
    EXPECT_TRUE(Card().timer->isPaused);
    Advance(5);
    learn.Resume();
    EXPECT_FALSE(Card().timer->isPaused);
    EXPECT_TRUE(Answer(true).nextButton->interactable());
    EXPECT_NEAR(learn.totalTimeWhilePaused, 25, 0.05);
    learn.Resume(); // one too many changes nothing
    EXPECT_NEAR(learn.totalTimeWhilePaused, 25, 0.05);
}

TEST_F(LessonTest, AHelpFromATourWhileThePauseHoldsJudgesTheCard) {
    SetHistory(Skill::Learn, "1_1", {1});
    Learn& learn = Run({"1_1"});
    learn.Pause();
    // Called directly, because the pause holds the menu's own button. The hint is counted once in
    // the run and reported once to the shell.
    learn.Help();
    EXPECT_EQ(learn.cardState(), State::Frozen);
    EXPECT_EQ(learn.hintUsedTimes, 1);
    EXPECT_EQ(StepSum(StepKind::HintUsed), 1);
}

TEST_F(LessonTest, AHiddenCountdownNeverTimesOut) {
    Profile::instance().effects.questionWithTimer = false;
    SetHistory(Skill::Learn, "1_1", {1});
    Learn& learn = Run({"1_1"});
    // Resume is a place where the countdown could start, so the pair checks that it respects the
    // switched-off timer.
    learn.Pause();
    learn.Resume();
    // Longer than the longest countdown in the table of cards and seconds above, 20 s.
    Advance(30);
    EXPECT_EQ(learn.cardState(), State::Open);
    EXPECT_TRUE(Card().timer->isPaused);
}

TEST_F(LessonTest, ACountdownRunOutSendsTheWordBackWithoutRecordingIt) {
    SetHistory(Skill::Learn, "1_1", {1});
    Learn& learn = Run({"1_1"});
    Advance(10.5);
    EXPECT_EQ(learn.cardState(), State::Open); // asked again
    // Compared as a whole list, so a second copy of the word would fail as well.
    EXPECT_EQ(Lesson::wordIdList, (std::vector<std::string>{"1_1"}));
    EXPECT_EQ(learn.totalCorrectAnswer + learn.totalWrongAnswer, 0);
    // The history is still the single 1 it began with: running out of time adds no entry.
    EXPECT_EQ(Profile::instance().GetWordProgress(Skill::Learn, "1_1").history, (std::vector<int>{1}));
}

// One card leaves one entry, decided by the first mistake: {1} becomes {1, 0} although the last
// tap was right.
TEST_F(LessonTest, WrongThenRightRecordsAWrongAnswerAndTheWordReturns) {
    SetHistory(Skill::Learn, "1_1", {1});
    Learn& learn = Run({"1_1"});
    TapAnswer(false); // a lesson lets the learner go on choosing
    EXPECT_EQ(learn.cardState(), State::Open);
    TapAnswer(true);
    EXPECT_EQ(learn.totalWrongAnswer, 1);
    EXPECT_EQ(learn.wrongAnswerWordIdList, (std::vector<std::string>{"1_1"}));
    // Read before Advance brings the next card, because a run with no other words takes the word
    // back out of this list.
    EXPECT_EQ(learn.repeatWordIdList, (std::vector<std::string>{"1_1"}));
    const WordProgress record = Profile::instance().GetWordProgress(Skill::Learn, "1_1");
    EXPECT_EQ(record.history, (std::vector<int>{1, 0}));
    EXPECT_EQ(StepSum(StepKind::LessonWrongAnswer), 1);
}

// The fixture switches the answer animation off, so the cards' exits have nothing to wait for. The
// time of the last card still has to reach the popup's total.
TEST_F(LessonTest, TheLastCardsTimeCountsWhenItsExitsReportAtOnce) {
    SetHistory(Skill::Learn, "1_1", {1});
    Run({"1_1"});
    Advance(3);
    TapAnswer(true);
    Advance(2);
    ASSERT_TRUE(LessonCompletePopup::instance);
    EXPECT_GE(LessonCompletePopup::instance->time, 4); // 3 s to answer, 1 s of feedback
}

TEST_F(LessonTest, AFavouriteTapKeepsTheAnswerJustRecorded) {
    SetHistory(Skill::Learn, "1_1", {1});
    SetHistory(Skill::Learn, "1_2", {1});
    Learn& learn = Run({"1_1", "1_2"});
    // A one-pixel look for both states of the toggle, so the test does not depend on the shipped
    // pictures.
    const Sprite look{std::make_shared<Texture>(nullptr, 1, 1)};
    Card().favoritesCheckedSprite = Card().favoritesNormalSprite = look;
    TapAnswer(true);
    Advance(0.1); // the second card has the toggle
    // Read from the run, not assumed to be "1_2", and kept before the answer in case the active
    // word moves on.
    const std::string word = learn.activeWordId;
    TapAnswer(true); // recorded while the card still shows
    // The toggle and the answer write the same record. Saving a copy taken before the answer would
    // turn {1, 1} back into {1}.
    Card().favorites->onClick.Invoke();
    const WordProgress record = Profile::instance().GetWordProgress(Skill::Learn, word);
    EXPECT_TRUE(record.isFavorite);
    EXPECT_EQ(record.history, (std::vector<int>{1, 1}));
}

// The mistakes come off the right answers: (8 - 3) / 8 is 62.5 percent, which rounds to the even
// 62.
TEST_F(LessonTest, EightWordsWithThreeMistakesEndAtSixtyTwoPercent) {
    std::vector<std::string> ids = LessonWords(1, 8);
    for (const auto& id : ids) SetHistory(Skill::Learn, id, {1});
    Learn& learn = Run(ids);
    int mistakes = 0;
    // The finished state ends the loop too, since the popup may come later than the last answer.
    while (!LessonCompletePopup::instance && learn.cardState() != State::Finished) {
        // A preview has only the right card, and asking Answer for a wrong one there would throw.
        if (mistakes < 3 && Cards() > 1) {
            TapAnswer(false);
            ++mistakes;
        }
        // After a mistake this tap closes the card as wrong and the word comes back later, so 11
        // judged cards give 8 right and 3 wrong.
        TapAnswer(true);
        Advance(2.5);
    }
    EXPECT_EQ(learn.totalCorrectAnswer, 8);
    EXPECT_EQ(learn.totalWrongAnswer, 3);
    ASSERT_TRUE(LessonCompletePopup::instance);
    EXPECT_EQ(LessonCompletePopup::instance->progress, 62);
    EXPECT_EQ(StepSum(StepKind::LessonPerfectStick), 0);
}

// The screen carries a sound of its own for each of the four outcomes, as the
// content build makes them.
TEST_F(LessonTest, EachOutcomeHasItsOwnFeedbackSound) {
    const std::filesystem::path generated(tg::Build::GeneratedDir());
    if (!std::filesystem::exists(generated / "Sound")) GTEST_SKIP() << "the content is not built";
    // Added before Run, so the root is in place when the scene is built.
    Resources::AddRoot(generated);
    Run({"1_1"});
    std::set<std::string> names;
    for (const auto& clip : {Grid().correctAudioClip, Grid().wrongAudioClip, Grid().timeoutAudioClip, Grid().helpAudioClip}) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->LengthSeconds(), 0);
        names.insert(clip->Name());
    }
    // Two outcomes sharing a clip would leave fewer than four names in the set.
    EXPECT_EQ(names, (std::set<std::string>{"answer_correct", "answer_wrong", "answer_timeout", "answer_help"}));
}

// Upright the card stands above the answers, turned it stands beside them: on
// the screen, clear of the answers and the help, and the strip follows the
// turn with fewer, longer rows.
TEST_F(LessonTest, TurningTheWindowLaysTheScreenOutAgain) {
    Learn& learn = Run(LessonWords(1, 36));
    const auto rect = [](const char* path) { return Lesson::instance->Owner().Find(path)->Transform().WorldRect(); };
    // Markers of one row share their y, so the number of distinct values is the number of rows.
    const auto rows = [&learn] {
        std::set<float> heights;
        for (const auto& marker : learn.progressControler->itemList) heights.insert(marker.image->Transform().anchoredPosition.y);
        return heights.size();
    };
    // The fixture starts upright, so the wide screen comes first and both passes are real turns.
    for (const Vector2 screen : {Vector2{1920, 1080}, Vector2{1080, 1920}}) {
        Engine::Get().SetScreenSize(screen);
        Advance(0.1);
        UiSystem::Get().Layout(); // this backend draws nothing
        const Rect whole{0, 0, screen.x, screen.y}, card = rect("CardArea/Question"), answers = rect("Answers"),
                   help = rect("LessonMenu/Help"), strip = rect("Progress");
        const Rect toolbar = SideMenu::instance->Transform().WorldRect();
        for (const Rect& part : {card, answers, help, strip}) {
            // The overlap with the screen equals the part itself only when no edge sticks out.
            EXPECT_EQ(part.Intersect(whole), part) << screen.x;
            EXPECT_TRUE(part.Intersect(toolbar).Empty()) << screen.x;
        }
        for (const Rect& other : {answers, help, strip}) EXPECT_TRUE(card.Intersect(other).Empty()) << screen.x;
        EXPECT_TRUE(answers.Intersect(help).Empty()) << screen.x;
        const bool beside = card.Right() <= answers.x;
        EXPECT_EQ(beside, screen.x > screen.y);
        EXPECT_EQ(rows(), screen.x > screen.y ? 1u : 2u);
    }
}

TEST_F(LessonTest, TheToolbarPausesALessonUntilItsPauseScreenGoes) {
    SetHistory(Skill::Learn, "1_1", {1});
    Learn& learn = Run({"1_1"});
    SideMenu& toolbar = *SideMenu::instance;
    TapObject(toolbar.gamePauseButton->Owner());
    EXPECT_TRUE(learn.IsPaused());
    EXPECT_TRUE(Card().timer->isPaused);
    ASSERT_TRUE(GamePausedPopup::instance);
    GamePausedPopup::instance->Hide();
    // No frame runs in between, so the resume has to come from Hide itself.
    EXPECT_FALSE(learn.IsPaused());
    EXPECT_TRUE(Answer(true).nextButton->interactable());
}

TEST_F(LessonTest, AnExamHasNoToolbarPause) {
    // Set before Run, which builds the scene for this type of lesson.
    Lesson::lessonType = Profile::LessonType::Exam;
    Learn& exam = Run({"1_1"});
    for (const Ref<ButtonAnimated>& hidden :
         {SideMenu::instance->gamePauseButton, SideMenu::instance->messageButton, SideMenu::instance->pleaseRateButton})
        EXPECT_FALSE(hidden->Owner().ActiveInHierarchy());
    // A hidden button cannot be tapped, so the event is raised directly: an exam must ignore it as
    // well.
    SideMenu::instance->OnGamePause.Invoke();
    EXPECT_FALSE(exam.IsPaused());
}

// The toolbar's upper-case and picture switches reach the card and the
// answers at once; the hint that stands in for the words is laid out for a
// right-to-left language as a bound label is: shaped, with its own digits.
TEST_F(LessonTest, TheToolbarSwitchesReachTheCardAndTheAnswers) {
    SetHistory(Skill::Learn, "1_1", {1});
    Run({"1_1", "1_2"});
    SideMenu& toolbar = *SideMenu::instance;
    TapObject(toolbar.uppercaseButton->Owner());
    EXPECT_TRUE(Card().nativeWordTMP->upperCase);
    EXPECT_TRUE(Answer(true).wordTMP->upperCase);
    TapObject(toolbar.illustrationVisibleButton->Owner()); // no pictures
    EXPECT_FALSE(Card().iconImage->Owner().ActiveInHierarchy());
    LocalizationContent::Load();
    LocalizationTable::SetCurrentLanguage("ar");
    // Eleven letters, over the ten that are drawn as blanks, so the hint gives a number and its
    // digits can be checked.
    Card().nativeWordTMP->text = "abcdefghijk";
    TapObject(toolbar.illustrationVisibleButton->Owner()); // no words either
    ASSERT_TRUE(Card().wordHintTMP->Owner().ActiveInHierarchy());
    const std::string& hint = Card().wordHintTMP->text;
    EXPECT_NE(hint.find("\u0661\u0661"), std::string::npos) << hint; // eleven in Arabic-Indic digits
    EXPECT_EQ(hint.find("11"), std::string::npos) << hint;
    LocalizationTable::SetCurrentLanguage("en");
}

// A card made for a standing screen fits a turned one.
TEST_F(LessonTest, TheResultCardFitsATurnedScreen) {
    Engine::Get().SetScreenSize({1920, 1080});
    Learn& learn = Run({"1_1"});
    // Ends the run directly, without answering the card.
    learn.LessonComplete();
    Advance(0.1);
    UiSystem::Get().Layout();
    const Rect whole{0, 0, 1920, 1080};
    const Rect card = Lesson::instance->popupLayer->Find("LessonCompletePopup/Panel")->Transform().WorldRect();
    EXPECT_EQ(card.Intersect(whole), card);
    // A lower bound too, so the card cannot pass by shrinking far below the 1080 available.
    EXPECT_GT(card.height, 900);
}

} // namespace
} // namespace tg::test
