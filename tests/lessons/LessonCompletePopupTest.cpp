/*
 * Checks what the popup at the end of a lesson shows, stores and pays, and how the next lesson is
 * chosen. Open shows the popup and lets its reward count up; storing happens when it is shown,
 * while the coins are paid on the way out through one of its exits. The tests read the profile,
 * the recorded steps and usage, and the lesson number left for the level map.
 */
#include "tests/lessons/LessonFixture.h"

#include "lessons/LessonArt.h"
#include "lessons/NextLessonChoice.h"
#include "platform/ui/Text.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/frame/SceneLoader.h"
#include "shell/widgets/DotSlider.h"

namespace tg::test {
namespace {

using Skill = Profile::SkillType;

class LessonCompletePopupTest : public LessonFixture {
protected:
    // Lets 3.5 seconds of the test clock pass after Show, so times stored by the popup lie that
    // far back when a test reads them.
    LessonCompletePopup& Open(int progress, int time, std::int64_t exp, int reward) {
        SceneObject& canvas = Root("Canvas");
        LessonCompletePopup& popup = LessonCompletePopup::CreateInstance(LessonArt::LessonCompletePopup(), canvas);
        popup.Show(Skill::Learn, 1, 1, progress, time, exp, reward);
        Advance(3.5); // the reward has counted up
        return popup;
    }
};

TEST_F(LessonCompletePopupTest, ShowsGradeTimeExperienceAndReward) {
    struct Case {
        int progress, time;
        int dots;
        const char* clock;
    } cases[] = {{100, 59, 3, "00:59"}, {66, 3725, 1, "02:05"}, {34, 60, 1, "01:00"}, {33, -5, 0, "00:00"}};
    // 34 and 33 percent lie on the two sides of the first dot. The clock drops whole hours, so
    // 3725 s reads 02:05, and a negative time reads 00:00.
    for (const Case& c : cases) {
        LessonCompletePopup& popup = Open(c.progress, c.time, 10, 60);
        EXPECT_EQ(popup.grade->progress(), c.dots) << c.progress;
        EXPECT_EQ(popup.timeScore->text, c.clock);
        EXPECT_EQ(popup.expPointScore->text, "10XP");
        EXPECT_EQ(popup.rewardScore->text, "60");
        // The old popup goes before the next one opens, with a few frames for the removal to take
        // effect.
        Destroy(popup.Owner());
        Advance(0.1);
    }
}

TEST_F(LessonCompletePopupTest, StoresTheResultAndTheExperienceAtOnce) {
    Open(50, 40, 10, 60);
    const LessonProgress record = Profile::instance().GetLessonProgress(Skill::Learn, 1);
    EXPECT_EQ(record.progress, 50);
    EXPECT_EQ(record.count, 1);
    // Open has moved the clock by 3.5 s, which is 3 in whole seconds; a result stored only after
    // the count-up would carry a later time.
    EXPECT_EQ(record.uTimestamp, Profile::UnixTimestamp() - 3); // stored when shown
    ASSERT_EQ(Profile::instance().GetExpPoints().list.size(), 1u);
    EXPECT_EQ(Profile::instance().GetExpPoints().list[0].expPoints, 10);
    EXPECT_EQ(StepSum(StepKind::LessonComplete), 1);
    EXPECT_EQ(StepSum(StepKind::LessonCompleteTime), 40);
    EXPECT_EQ(usage, (std::vector<std::pair<ShellSeam::StatType, int>>{{ShellSeam::StatType::LessonCompleteTimes, 1},
                                                                      {ShellSeam::StatType::LearnTotalSeconds, 40}}));
}

TEST_F(LessonCompletePopupTest, ANegativeTimeLeavesTheLearningSecondsAlone) {
    Open(50, -30, 10, 60);
    // The lesson itself is still counted once; only the seconds entry is left out.
    EXPECT_EQ(usage, (std::vector<std::pair<ShellSeam::StatType, int>>{{ShellSeam::StatType::LessonCompleteTimes, 1}}));
    EXPECT_EQ(StepSum(StepKind::LessonCompleteTime), -30); // as passed in
}

TEST_F(LessonCompletePopupTest, NightLearningEndsAtFive) {
    // 59 * 60 seconds after four is 04:59:00, the last minute that counts as night; the second
    // half starts at 05:00:00 exactly.
    clock->SetUtcTicks(ticks::FromDate(2026, 1, 1, 4) + ticks::FromSeconds(59 * 60));
    Open(50, 40, 10, 60);
    EXPECT_EQ(StepSum(StepKind::LearnAtNight), 1);
    Destroy(LessonCompletePopup::instance->Owner());
    Advance(0.1);
    // StepSum adds up everything recorded, so the first popup's night step would otherwise be
    // counted again.
    steps.clear();
    clock->SetUtcTicks(ticks::FromDate(2026, 1, 1, 5));
    Open(50, 40, 10, 60);
    EXPECT_EQ(StepSum(StepKind::LearnAtNight), 0);
}

TEST_F(LessonCompletePopupTest, AWatchedVideoDoublesWhatTheExitPays) {
    // Acts as a video watched to the end by calling the reward callback at once.
    ShellSeam::showDoubleReward = [](ShellSeam::Done onReward, ShellSeam::Done) { onReward(); };
    LessonCompletePopup& popup = Open(50, 40, 10, 45);
    popup.DoubleReward();
    Advance(3.5);
    // 45 doubled is 90, and the factor drops back to 1, so the exit does not multiply again. Home
    // then pays 90 on top of 500, which gives 590.
    EXPECT_EQ(popup.reward, 90);
    EXPECT_EQ(popup.rewardScore->text, "90");
    EXPECT_EQ(popup.multiplyFactor, 1);
    EXPECT_EQ(StepSum(StepKind::TotalCoinsCollected), 45);
    popup.Home();
    EXPECT_EQ(Profile::instance().coin, 590);
    ShellSeam::showDoubleReward = [](ShellSeam::Done, ShellSeam::Done onFail) { onFail(); };
}

TEST_F(LessonCompletePopupTest, TheFirstExitMakesTheOthersInert) {
    std::vector<ShellSeam::Done> pending;
    // Pays the coins but keeps the callback uncalled, so the first exit is still in progress when
    // the other two are pressed.
    ShellSeam::addCoin = [&pending](int amount, ShellSeam::Done done) {
        Profile::instance().coin += amount;
        pending.push_back(std::move(done)); // the top bar's pulse is still on
    };
    LessonCompletePopup& popup = Open(50, 40, 10, 60);
    popup.Home();
    popup.RepeatLesson();
    popup.NextLesson();
    // 500 plus a single reward of 60; a second payment would give 620 and another pending
    // callback.
    EXPECT_EQ(Profile::instance().coin, 560);
    EXPECT_EQ(pending.size(), 1u);
}

TEST_F(LessonCompletePopupTest, RepeatAndNextNameTheLessonTheLevelMapOpens) {
    LevelMap::autoStartLesson = 0;
    Open(50, 40, 10, 60).RepeatLesson();
    EXPECT_EQ(LevelMap::autoStartLesson, 1);
    // Cleared so that the next check sees the value set by NextLesson and not the 1 left by
    // RepeatLesson.
    LevelMap::autoStartLesson = 0;
    Destroy(LessonCompletePopup::instance->Owner());
    Advance(0.1);
    Open(50, 40, 10, 60).NextLesson();
    EXPECT_GT(LevelMap::autoStartLesson, 1); // never the finished lesson
}

// Each entry is a lesson number, its progress and the time it was last done. In the second call
// the times are equal, so progress 0 beats 80 and lesson 3 wins.
TEST(NextLessonChoiceTest, TheLeastLearntAndOldestWinsAndNoneGivesZero) {
    const std::int64_t yesterday = 1'800'000'000 - 86400;
    EXPECT_EQ(NextLessonChoice::Choose({{2, 0, 0}, {3, 80, yesterday}}), 2);
    EXPECT_EQ(NextLessonChoice::Choose({{2, 80, yesterday}, {3, 0, yesterday}}), 3);
    EXPECT_EQ(NextLessonChoice::Choose({}), 0);
    std::set<int> chosen;
    // A full tie is broken at random. With even odds, 64 draws miss one of the three lessons less
    // than once in a billion runs.
    for (int i = 0; i < 64; ++i) chosen.insert(NextLessonChoice::Choose({{2, 10, 5}, {3, 10, 5}, {4, 10, 5}}));
    EXPECT_EQ(chosen, (std::set<int>{2, 3, 4}));
}

} // namespace
} // namespace tg::test
