/*
 * Checks the user bar: how it writes amounts and times, how its counters carry additions and
 * charges into the profile, and what it does at its start and end. An addition runs as a count of
 * 0.75 seconds and reaches the profile when that count completes, when another addition overtakes
 * it or when the bar is destroyed. AddBar runs one frame so that the bar has started, so values it
 * should find there are set before.
 */
#include "tests/shell/EconomyFixture.h"

#include "data/achievements/AchievementManager.h"
#include "data/achievements/AchievementTemplates.h"
#include "shell/menus/MenuTemplates.h"
#include "shell/menus/UserMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tg::test {
namespace {

using AchievementSystem::AchievementManager;
using AchievementSystem::eStepType;

TEST(UserMenuTextTest, AmountsAreCompactFromTenThousandOn) {
    struct Case {
        std::int64_t number;
        const char* text;
    };
    // From 10000 on, three significant digits are kept: 10250 is 10.25K, written 10.3K, and
    // 1005000 is written 1.01M. The suffix is chosen before the rounding, so 999999 gives 1000K
    // and not 1M. Negative amounts are written out in full.
    for (const Case c : {Case{0, "0"}, {-5, "-5"}, {-50000, "-50000"}, {9999, "9999"}, {10000, "10K"}, {10250, "10.3K"},
                         {12345, "12.3K"}, {99999, "100K"}, {100000, "100K"}, {999999, "1000K"}, {1000000, "1M"},
                         {1005000, "1.01M"}, {1234567, "1.23M"}, {2000000, "2M"}, {15550000, "15.6M"},
                         {123456789, "123M"}, {1234567890, "1.23B"}, {123456789012, "123B"}})
        EXPECT_EQ(UserMenu::FormatNumber(c.number), c.text) << c.number;
}

TEST(UserMenuTextTest, OfflineTimeIsMinutesAndSecondsOfAtLeastTwoDigits) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Minutes run on past the hour rather than rolling over: 6005 = 100 x 60 + 5, written 100:05.
    for (const Case c : {Case{0, "00:00"}, {59, "00:59"}, {65, "01:05"}, {3599, "59:59"}, {3600, "60:00"}, {6005, "100:05"}})
        EXPECT_EQ(UserMenu::TimeText(c.seconds), c.text) << c.seconds;
}

class UserMenuTest : public EconomyFixture {
protected:
    UserMenu& AddBar() {
        UserMenu& bar = MenuTemplates::AddUserMenu(*canvas);
        Frame(); // its start
        return bar;
    }
    Profile& profile() { return Profile::instance(); }
};

TEST_F(UserMenuTest, TwoAdditionsWithinACountBothReachTheProfile) {
    profile().coin = 100;
    UserMenu& bar = AddBar();
    bar.AddCoin(50);
    RunSeconds(0.3);
    EXPECT_EQ(profile().coin, 100);
    // The label is 0.3 / 0.75 = 0.4 of the way, at 100 + 20 = 120, while the profile still holds
    // 100.
    EXPECT_EQ(bar.coinLabel->text, UserMenu::FormatNumber(std::lround(100 + 50 * 0.3 / 0.75)));
    int called = 0;
    // Starting a second count stores the first one's target, 150, at once. Without that the second
    // would set out from 100, and the first 50 would be lost.
    bar.AddCoin(50, [&] { ++called; });
    EXPECT_EQ(profile().coin, 150); // the first count completed first
    // Just over the 0.75 seconds a count takes, so the second one is complete and its callback has
    // run.
    RunSeconds(0.8);
    EXPECT_EQ(profile().coin, 200);
    EXPECT_EQ(called, 1);
    EXPECT_NE(ReadData("profile.crypt").find("\"coin\": 200"), std::string::npos);
}

TEST_F(UserMenuTest, AChargeAnswersAtOnceUnlessItsOwnCounterIsCounting) {
    UserMenu& bar = AddBar();
    std::vector<std::string> answers;
    const auto answer = [&](const char* what) { return [&answers, what](bool ok) { answers.push_back(std::string(what) + (ok ? " ok" : " no")); }; };
    // Sets the coin counter going. The coin charge that follows finds it busy and doesn't answer
    // at once; energy has a counter of its own, so its charge does.
    bar.AddCoin(10);
    bar.RemoveCoin(160, true, answer("coin"), false);
    bar.RemoveEnergy(300, answer("energy"));
    EXPECT_EQ(answers, std::vector<std::string>{"energy ok"});
    RunSeconds(0.8);
    bar.RemoveCoin(1000, answer("coin"));
    // Two coin charges have been asked for by now, but one answer has come.
    EXPECT_EQ(answers, (std::vector<std::string>{"energy ok", "coin ok"}));
    EXPECT_EQ(profile().coin, 510);
}

TEST_F(UserMenuTest, TheEndOfTheSceneStoresARunningCountsTargetBeforeItsSave) {
    UserMenu& bar = AddBar();
    bar.AddOfflineRunTime(600, -1);
    bar.AddEnergy(40);
    // Well short of 0.75 seconds, so both counts are still running when the bar is destroyed.
    RunSeconds(0.2);
    Destroy(bar.Owner());
    Frame();
    EXPECT_EQ(profile().offlineRunTime, 2400);
    EXPECT_EQ(profile().energy, 3040);
    // Finding the target in the saved file, and not just in memory, shows that it was stored
    // before the save.
    EXPECT_NE(ReadData("profile.crypt").find("\"offlineRunTime\": 2400"), std::string::npos);
}

TEST_F(UserMenuTest, TheLearnStreakAddsTheRoundedUpSecondsUpToFiveMinutesAndOnlyForwards) {
    struct Case {
        double span;
        std::int64_t expected;
    };
    // Progress starts at 10. A span of 12.4 seconds rounds up to 13 and gives 23; 300 still counts
    // and gives 310; 300.2 is past the limit and leaves 0; a negative span, as when the clock has
    // been set back, adds nothing.
    for (const Case c : {Case{300.2, 0}, {300, 310}, {12.4, 23}, {-50, 10}}) {
        SCOPED_TRACE(c.span);
        AchievementManager& achievements = AchievementSystem::AchievementTemplates::AddAchievementManager(*canvas);
        achievements.ResetStep(eStepType::LearnStreakSeconds);
        achievements.UpdateStep(eStepType::LearnStreakSeconds, 10);
        achievements.miscRecord.appActiveTime = Clock::LocalTicks() - ticks::FromSeconds(c.span);
        UserMenu& bar = AddBar();
        EXPECT_EQ(achievements.GetStepProgress(eStepType::LearnStreakSeconds), c.expected);
        // The bar also stamps the present moment, even when nothing was added, so the next span is
        // measured from here.
        EXPECT_EQ(achievements.miscRecord.appActiveTime, Clock::LocalTicks());
        // Both objects go and a frame passes, so that the next case begins with a manager and a
        // bar of its own.
        Destroy(bar.Owner());
        Destroy(achievements.Owner());
        Frame();
    }
}

TEST_F(UserMenuTest, TheBarCountsUseAndWatchedVideosAndShowsItsCountersAsUnlimited) {
    AdSystem::AdManager& ads = AddAds();
    AchievementManager& achievements = AchievementSystem::AchievementTemplates::AddAchievementManager(*canvas);
    const std::int64_t watched = achievements.GetStepProgress(eStepType::WatchAds);
    UserMenu& bar = AddBar();
    ads.OnAdShown.Invoke();
    EXPECT_EQ(achievements.GetStepProgress(eStepType::WatchAds), watched + 1);
    RunSeconds(2);
    EXPECT_TRUE(ads.CheckCompilated(AdSystem::eStatType::UseAppTotalSeconds, 3));
    EXPECT_FALSE(bar.coinButton->interactable());
    EXPECT_FALSE(bar.coinLabel->Owner().ActiveSelf());
    EXPECT_TRUE(bar.coinUnlimited->ActiveSelf());
    EXPECT_EQ(bar.energyCounterText->text, "FULL");
    EXPECT_NE(canvas->Find("UserMenu/Back"), nullptr);
    Destroy(bar.Owner());
    // The bar must have let go of OnAdShown by the end of this frame, since the ad manager and its
    // event live on.
    Frame();
    ads.OnAdShown.Invoke(); // the bar has gone: nothing is counted
    EXPECT_EQ(achievements.GetStepProgress(eStepType::WatchAds), watched + 1);
}

TEST_F(UserMenuTest, ATitleIsATranslationWhenItNamesAKeyElsePlainText) {
    UserMenu& bar = AddBar();
    bar.SetTitle("ACHIEVEMENTS_TITLE");
    EXPECT_EQ(bar.title->text, "Achievements");
    // This names no key, so it is shown as it stands, angle brackets included.
    bar.SetTitle("Tangocho <b>");
    EXPECT_EQ(bar.title->text, "Tangocho <b>");
}

} // namespace
} // namespace tg::test
