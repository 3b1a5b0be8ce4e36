/*
 * Runs exams and one ordinary lesson over the real lesson scene and checks how hearts, fixes,
 * skips and word removal decide their outcome. The tests set the profile and the remote values
 * first, because Run builds the session from them, then answer card by card or call the ending
 * directly. The outcome is read from the popup that is shown, the counters of the running Learn
 * object and the progress stored in the profile. Remote values and payment functions are global,
 * so they are put back after use.
 */
#include "tests/lessons/LessonFixture.h"

#include "data/RemoteValues.h"
#include "lessons/DeleteWordPopup.h"
#include "lessons/ExamFailedPopup.h"
#include "lessons/ExamPassedPopup.h"
#include "lessons/FixMistakePopup.h"
#include "lessons/SkipExamPopup.h"
#include "platform/ui/Text.h"

#include <map>
#include <optional>

namespace tg::test {
namespace {

using Skill = Profile::SkillType;
using State = Lesson::CardState;

// Fills lesson after lesson with eight words each and stops at the count: 10 gives 1_1 to 1_8,
// then 2_1 and 2_2.
std::vector<std::string> LevelOneWords(int count) {
    std::vector<std::string> ids;
    for (int lesson = 1; ids.size() < static_cast<std::size_t>(count); ++lesson)
        for (int i = 1; i <= 8 && ids.size() < static_cast<std::size_t>(count); ++i)
            ids.push_back(std::to_string(lesson) + "_" + std::to_string(i));
    return ids;
}

// Exams of level 1 over the real scene, with remote values as a test sets them.
class ExamTest : public LessonFixture {
protected:
    // The base sets up first, then the session is turned into an exam. Zero hearts is the starting
    // point here; a test that needs hearts sets them before Run.
    void SetUp() override {
        LessonFixture::SetUp();
        Lesson::lessonType = Profile::LessonType::Exam;
        Lesson::id = 0;
        Profile::instance().heartsPerExam = 0;
    }
    void TearDown() override {
        // An empty set of functions takes the test's values away, so the next test does not read
        // them.
        RemoteValues::Install({});
        LessonFixture::TearDown();
    }
    void Remote(std::map<std::string, std::string> values) {
        // The map is captured by value, since the lookup is called long after Remote has returned.
        // A key that is not in the map gives no value, which is different from an empty one.
        RemoteValues::Install({[] { return true; }, [values](std::string_view key) -> std::optional<std::string> {
                                   const auto found = values.find(std::string(key));
                                   if (found == values.end()) return std::nullopt;
                                   return found->second;
                               }});
    }
    // Answers the open card and lets its exits and the next card come.
    void Answer(const char* how) {
        // Held as a std::string so that == compares the text and not the pointers. Anything other
        // than right, wrong or help is treated as a time-out.
        const std::string kind = how;
        if (kind == "right") TapAnswer(true);
        else if (kind == "wrong") TapAnswer(false);
        else if (kind == "help") Lesson::instance->answerListControler->AnswerHelp(false);
        else Card().timer->time = 0.01f; // runs out within the next frame
        Advance(4);
    }
    // False for a null popup as well as for a hidden one, so a popup that was never opened can be
    // asked about too.
    static bool Shown(const Component* popup) { return popup && popup->Owner().ActiveInHierarchy(); }
};

class ExamWithoutHearts : public ExamTest, public ::testing::WithParamInterface<const char*> {};

// With no heart to pay with, the first miss ends the exam at 0 percent. The failed try is still
// counted in the lesson progress, under the negative level number: -1 for level 1.
TEST_P(ExamWithoutHearts, TheFirstWrongOrTimedOutCardFailsTheExam) {
    Learn& exam = Run(LevelOneWords(8));
    EXPECT_EQ(Cards(), 4);
    EXPECT_FALSE(exam.heartBox->ActiveInHierarchy());
    Answer(GetParam());
    EXPECT_EQ(exam.cardState(), State::Finished);
    ASSERT_TRUE(Shown(ExamFailedPopup::instance.Get()));
    EXPECT_EQ(ExamFailedPopup::instance->progress, 0);
    EXPECT_EQ(Profile::instance().GetLessonProgress(Skill::Learn, -1).count, 1);
}

// Both ways to miss a card must end the same, so one test body runs for each.
INSTANTIATE_TEST_SUITE_P(Cards, ExamWithoutHearts, ::testing::Values("wrong", "timeout"));

// A wrong card breaks a heart; the counter drops when the next card comes. A
// time-out costs a heart without the broken heart and counts no wrong answer;
// help costs nothing, and the helped word returns.
TEST_F(ExamTest, HeartsPayForWrongAndTimedOutCardsButNotForHelp) {
    // Two hearts for three words: the wrong card and the time-out use them up, while the helped
    // card between them is free.
    Profile::instance().heartsPerExam = 2;
    Learn& exam = Run(LevelOneWords(3));
    EXPECT_TRUE(exam.heartBox->ActiveInHierarchy());
    EXPECT_EQ(exam.heartCounterText->text, "2");
    TapAnswer(false);
    EXPECT_TRUE(exam.brokenHeart->ActiveInHierarchy());
    EXPECT_EQ(exam.heartCounterText->text, "2");
    Advance(4);
    EXPECT_EQ(exam.heartCounterText->text, "1");
    EXPECT_EQ(exam.totalWrongAnswer, 1);
    Answer("help");
    EXPECT_EQ(exam.heartCounterText->text, "1");
    // The word answered wrong and the helped one are both waiting to come back.
    EXPECT_EQ(exam.repeatWordIdList.size(), 2u);
    // Hidden by hand, because the wrong answer had shown it; otherwise the next check could not
    // tell whether the time-out shows it again.
    exam.brokenHeart->SetActive(false);
    Answer("timeout");
    EXPECT_FALSE(exam.brokenHeart->ActiveInHierarchy());
    // Reaching zero hearts hides the box but does not fail the exam yet, as the last check shows.
    EXPECT_EQ(exam.heartCounter, 0);
    EXPECT_FALSE(exam.heartBox->ActiveInHierarchy());
    EXPECT_EQ(exam.totalWrongAnswer, 1);
    EXPECT_FALSE(Shown(ExamFailedPopup::instance.Get()));
}

TEST_F(ExamTest, ThePassButtonPassesAtOnceWithTheShareAnsweredRight) {
    std::vector<int> charged;
    const auto kept = ShellSeam::removeCoin;
    // Records the price and pays at once. It refers to the local vector, so the kept function must
    // return before the test ends.
    ShellSeam::removeCoin = [&charged](int amount, bool, std::function<void(bool)> paid) {
        charged.push_back(amount);
        paid(true);
    };
    Learn& exam = Run(LevelOneWords(32));
    for (int i = 0; i < 10; ++i) Answer("right");
    TapObject(exam.examMenuPassButton->Owner());
    ASSERT_TRUE(Shown(SkipExamPopup::instance.Get()));
    EXPECT_TRUE(exam.IsPaused());
    TapObject(SkipExamPopup::instance->skipButton->Owner());
    ShellSeam::removeCoin = kept;
    EXPECT_EQ(charged, std::vector<int>{Profile::ExamPassPrice});
    ASSERT_TRUE(Shown(ExamPassedPopup::instance.Get()));
    // 10 right answers out of 32 words are 31.25 percent, stored as 31.
    EXPECT_EQ(ExamPassedPopup::instance->progress, 31);
    EXPECT_EQ(exam.cardState(), State::Finished);
    Advance(12); // the countdown of the card it left ran no further
    EXPECT_EQ(exam.totalWrongAnswer, 0);
    EXPECT_TRUE(exam.IsPaused());
}

struct FixCase {
    const char* name;
    std::vector<const char*> answers; // per card: right, wrong, timeout; then fix or go for the offer
    // Serves both as the remote limit on offers and as the number of offers the run must see, so
    // the answers of a case have to use up all of them.
    int maxFix;
    bool passed;
};

class ExamWithFixes : public ExamTest, public ::testing::WithParamInterface<FixCase> {};

// With the fix-a-mistake rule the exam ends with its list and passes only if
// every wrong answer was fixed; a fixed time-out offsets no later mistake.
TEST_P(ExamWithFixes, FixesForgiveWrongAnswersOnly) {
    const FixCase& c = GetParam();
    // Must be set before Run. The first value switches the fix rule on for these cases and the
    // second limits how many offers an exam makes.
    Remote({{"skip_exam_fail", "1"}, {"max_fix_mistake", std::to_string(c.maxFix)}});
    Run(LevelOneWords(3));
    int offers = 0;
    // The copy to std::string makes the comparisons below work on text; the entries are plain
    // character pointers. Fix and go answer an open offer, while the others answer a card.
    for (const std::string how : c.answers) {
        if (how == "fix" || how == "go") {
            ASSERT_TRUE(Shown(FixMistakePopup::instance.Get()));
            ++offers;
            FixMistakePopup& popup = *FixMistakePopup::instance;
            TapObject(popup.membraneButton->Owner()); // the backdrop does nothing
            ASSERT_TRUE(Shown(&popup));
            TapObject((how == "fix" ? popup.fixMistakeButton : popup.continueExamButton)->Owner());
            Advance(4);
        } else {
            Answer(how.c_str());
        }
    }
    // Catches an offer that came too often; one that is missing already stops the loop at its
    // first assertion.
    EXPECT_EQ(offers, c.maxFix);
    EXPECT_EQ(Shown(ExamPassedPopup::instance.Get()), c.passed);
    EXPECT_EQ(Shown(ExamFailedPopup::instance.Get()), !c.passed);
}

// Each case answers three cards, one per word. In the second, the single offer is declined, so the
// last wrong answer gets none and the exam fails. In the third, the fix goes to the time-out, so
// the declined wrong answer remains unforgiven and the exam fails although a fix was made.
INSTANTIATE_TEST_SUITE_P(
    Runs, ExamWithFixes,
    ::testing::Values(FixCase{"FixedMistake", {"wrong", "fix", "right", "right"}, 1, true},
                      FixCase{"DeclinedFixEndsTheOffers", {"wrong", "go", "right", "wrong"}, 1, false},
                      FixCase{"FixedTimeout", {"timeout", "fix", "wrong", "go", "right"}, 2, false}),
    [](const ::testing::TestParamInfo<FixCase>& info) { return std::string(info.param.name); });

TEST_F(ExamTest, ThePassedExamRaisesTheLevelAndStoresItsPointsBeforeTheSave) {
    Profile& profile = Profile::instance();
    // The user already stands at level 4, the level that passing level 3 leads to, so the result
    // must stay 4 and not go up to 5.
    profile.SetUserLevel(Skill::Learn, 4);
    Lesson::level = 3;
    Learn& exam = Run(LevelOneWords(4));
    // Called directly, without answering a card, since only the rewards and the stored state
    // matter here.
    exam.ExamPassed();
    ExamPassedPopup& popup = *ExamPassedPopup::instance;
    EXPECT_EQ(popup.expPoints, 40); // F(3) x 20
    EXPECT_EQ(profile.GetUserLevel(Skill::Learn), 4);
    EXPECT_EQ(profile.GetActiveLevel(Skill::Learn), 4);
    EXPECT_EQ(profile.GetLessonProgress(Skill::Learn, -3).count, 1);
    EXPECT_EQ(popup.levelText->text, "4");
    EXPECT_EQ(popup.expPointScore->text, "40XP");
    // Reloading replaces what is in memory, so points added after the save would be gone and the
    // size check would fail.
    profile.Load(); // what the save holds
    ASSERT_EQ(profile.GetExpPoints().list.size(), 1u);
    EXPECT_EQ(profile.GetExpPoints().list[0].expPoints, 40);
}

TEST_F(ExamTest, AFailedExamAddsFailurePointsAndOffersTheSkip) {
    Remote({{"skip_exam_fail", "2"}});
    Learn& exam = Run(LevelOneWords(4));
    Profile& profile = Profile::instance();
    const int active = profile.GetActiveLevel(Skill::Learn);
    // The count is not a plain number of failures: the first gives 1 and the second adds 1.75,
    // which makes 2.75.
    for (const float expected : {1.0f, 2.75f}) { // the first failure makes the entry with 1
        // Two right answers out of four words give the 50% checked below.
        exam.totalCorrectAnswer = 2;
        exam.ExamFailed();
        ExamFailedPopup& popup = *ExamFailedPopup::instance;
        EXPECT_FLOAT_EQ(profile.GetExamFailedCount(Skill::Learn, 1), expected);
        ASSERT_TRUE(Shown(popup.skipButton.Get()));
        // The skip button is visible at once but locked; after 3.1 seconds it can be pressed.
        EXPECT_FALSE(popup.skipButton->interactable());
        Advance(3.1);
        EXPECT_TRUE(popup.skipButton->interactable());
        EXPECT_EQ(popup.progressText->text, "50%");
    }
    TapObject(ExamFailedPopup::instance->skipButton->Owner());
    // Skipping opens level 2 for the user but leaves the active level where it was.
    EXPECT_EQ(profile.GetUserLevel(Skill::Learn), 2);
    EXPECT_EQ(profile.GetActiveLevel(Skill::Learn), active);
}

TEST_F(ExamTest, TheGradeRidesOnTheEndOfItsBar) {
    Learn& exam = Run(LevelOneWords(4));
    exam.ExamFailed();
    ExamFailedPopup& popup = *ExamFailedPopup::instance;
    EXPECT_TRUE(popup.skipButton->interactable()); // without the rule the skip is there at once
    // The label moves along a bar 128 units wide and centred on zero, so x is (value - 0.5) * 128:
    // 0.5 gives 0 and 1 gives 64. Values below zero are held at the left end, so -0.2 gives -64
    // like 0.
    for (const auto& [value, x] : std::vector<std::pair<float, float>>{{1, 64}, {0, -64}, {-0.2f, -64}, {0.5f, 0}}) {
        popup.ShowGrade(value);
        EXPECT_FLOAT_EQ(popup.progressText->Transform().anchoredPosition.x, x) << value;
    }
}

TEST_F(ExamTest, TheDeleteButtonStopsAtTheLimit) {
    Learn& exam = Run(LevelOneWords(4));
    DeleteWordPopup& popup = DeleteWordPopup::CreateInstance(exam.deleteWordPrefab, *exam.popupLayer);
    // The first number is the count of removed words and the second the limit. At 10 of 10 the
    // button is locked, and showing the same popup with 9 of 10 unlocks it again.
    popup.Show(10, 10);
    EXPECT_FALSE(popup.deleteButton->interactable());
    popup.Show(9, 10);
    EXPECT_TRUE(popup.deleteButton->interactable());
}

// The word removal waits over a paused card and counts the word as answered;
// closing it resumes the card without starting a countdown it hides.
TEST_F(ExamTest, RemovingAWordPausesTheCardUntilThePopupGoes) {
    // Overrides the exam set by SetUp, as this test needs an ordinary lesson.
    Lesson::lessonType = Profile::LessonType::Lesson;
    Lesson::id = 1;
    // With question timers off, the card's timer must stay paused even after the lesson itself
    // resumes.
    Profile::instance().effects.questionWithTimer = false;
    SetHistory(Skill::Learn, "1_1", {1});
    SetHistory(Skill::Learn, "1_2", {1});
    Learn& learn = Run({"1_1", "1_2"});
    // A copy, because activeWordId changes once the word is removed and a reference would then
    // compare equal to itself.
    const std::string first = learn.activeWordId;
    learn.DeleteWord(first);
    ASSERT_TRUE(Shown(DeleteWordPopup::instance.Get()));
    EXPECT_TRUE(learn.IsPaused());
    TapObject(DeleteWordPopup::instance->closeButton->Owner());
    EXPECT_FALSE(learn.IsPaused());
    EXPECT_TRUE(Card().timer->isPaused);
    learn.DeleteWord(first);
    TapObject(DeleteWordPopup::instance->deleteButton->Owner());
    Advance(0.5);
    EXPECT_TRUE(Profile::instance().IsIgnoreWord(Skill::Learn, first));
    // The removed word counts as a right answer, though no card was answered.
    EXPECT_EQ(learn.totalCorrectAnswer, 1);
    EXPECT_NE(learn.activeWordId, first);
    EXPECT_FALSE(learn.IsPaused());
    EXPECT_EQ(learn.cardState(), State::Open);
}

} // namespace
} // namespace tg::test
