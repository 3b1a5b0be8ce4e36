/*
 * Follows rewarded ad requests from the ad manager through the loading screen and the video
 * network to the caller's callbacks. Show() makes a request whose callbacks append to `heard`, so
 * a test can compare both what arrived and in which order. Time passes only through frames run by
 * the test, which places loads, rewards and closes exactly. The media volume is watched alongside,
 * since a playing video lowers it and its end has to restore it.
 */
#include "tests/shell/EconomyFixture.h"

#include "platform/audio/MediaVolume.h"
#include "platform/core/Clock.h"
#include "platform/engine/SceneManager.h"
#include "shell/audio/NativeVolume.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg::test {
namespace {

using AdSystem::AdManager;
using AdSystem::AdLoadingScreen;
using AdSystem::UniversalRewardedAd;
using ::testing::ElementsAre;

constexpr const char* Unit = "coin-unit";

class AdManagerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The level that the volume has to return to after a video.
        MediaVolume::SetStep(12);
        ads = &AddAds();
        RunSeconds(0.5); // the start-up preloads
        // Dropping what the preloads left makes every test start without a cached video, so an
        // unprepared request has to load one.
        ads->rewardedAdList.clear();
    }

    // A request that writes what it hears into `heard`.
    void Show(const std::string& tag, bool rewardOnFailedToLoad = false) {
        ads->SetAdsVolume(0.2f);
        // The callbacks run in later frames, after Show() has returned, so they hold their own
        // copy of the tag.
        ads->ShowRewardedAd(
            Unit, [this, tag](double amount) { heard.push_back(tag + " reward " + std::to_string(int(amount))); },
            [this, tag] { heard.push_back(tag + " fail"); }, [this, tag] { heard.push_back(tag + " close"); }, false,
            rewardOnFailedToLoad);
    }
    // The video sits in the persistent scene, so a search of the active scene would not find it.
    SceneObject& Video() { return *SceneManager::Get().PersistentScene().Find("RewardedVideo/Video"); }
    AdLoadingScreen* Loading() { return AdLoadingScreen::instance.Get(); }
    // Reads each panel's own flag, which says nothing about the screen around it. Callers
    // therefore check that the screen itself is active before they trust the name.
    std::string Panel() {
        for (const char* name : {"SearchingVideoPanel", "NetworkErrorPanel", "CannotFindVideoPanel"})
            if (Loading()->Owner().Find(std::string("Panel/") + name)->ActiveSelf()) return name;
        return "";
    }

    AdManager* ads = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AdManagerTest, AVideoThatMustLoadWaitsBehindTheLoadingScreenThenPaysLowersTheVolumeAndClosesItBack) {
    // Raised to 3 beforehand so that the check after the video, which no longer finds even 1,
    // proves that a watched ad clears the counter.
    ads->UpdateStep(AdSystem::eStatType::LessonCompleteTimes, 3);
    int shown = 0;
    ads->OnAdShown.Add([&] { heard.push_back("shown"); ++shown; });
    Show("a");
    // No frame has run yet: the loading screen has to be up when the request returns.
    ASSERT_TRUE(Loading() && Loading()->Owner().ActiveSelf());
    EXPECT_EQ(Panel(), "SearchingVideoPanel");
    EXPECT_FALSE(Loading()->closeButton->Owner().ActiveSelf());
    RunSeconds(0.3);
    EXPECT_FALSE(Loading()->Owner().ActiveSelf());
    ASSERT_TRUE(Video().ActiveInHierarchy());
    EXPECT_EQ(MediaVolume::Step(), 3); // 0.2 of 15 steps while it plays
    RunSeconds(RewardedVideoNetwork::VideoSeconds + 0.1);
    // The reward arrives before the general "shown" event. No close is heard yet, because the
    // finished video stays until its button is tapped.
    EXPECT_THAT(heard, ElementsAre("a reward 1", "shown"));
    EXPECT_FALSE(ads->CheckCompilated(AdSystem::eStatType::LessonCompleteTimes, 1));
    EXPECT_THAT(ads->usageStats().adWatched(), ElementsAre(Unit));

    TapObject(*Video().Find("Close"));
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("a reward 1", "shown", "a close"));
    EXPECT_EQ(MediaVolume::Step(), 12);
    EXPECT_FALSE(Video().ActiveInHierarchy());
    EXPECT_TRUE(ads->rewardedAdList.empty()); // no reload was asked
}

TEST_F(AdManagerTest, ARewardAndACloseInOneFrameArriveRewardFirstAndWithoutAFailure) {
    ads->PreloadRewardedAd(Unit);
    RunSeconds(0.2);
    // With a video already in the cache the request below needs no load, and the ad object is
    // there to be changed directly.
    ASSERT_TRUE(ads->IsRewardedAdReady(Unit));
    ads->OnAdShown.Add([&] { heard.push_back("shown"); });
    Show("a");
    UniversalRewardedAd& ad = *ads->rewardedAdList.front()->ad;
    // A value other than the usual 1 shows that the amount is taken from the ad.
    ad.userEarnedRewardValue = 7;
    ad.userEarnedReward = true;
    // Both flags are up before the next frame looks at them. That frame has to handle the reward
    // first, or the close would look like a video left without one.
    ad.adClosed = true;
    Frame();
    EXPECT_THAT(heard, ElementsAre("a reward 7", "shown", "a close"));
}

TEST_F(AdManagerTest, OfTwoRequestsForOneUnitOnlyTheLaterHearsBack) {
    Show("first");
    Show("second");
    RunSeconds(0.3 + RewardedVideoNetwork::VideoSeconds + 0.1);
    TapObject(*Video().Find("Close"));
    Frames(2);
    // The first request hears nothing at all, not even a failure: the later one takes its place.
    EXPECT_THAT(heard, ElementsAre("second reward 1", "second close"));
}

TEST_F(AdManagerTest, ALoadFailureResolvesByReachabilityAndTheCallersChoice) {
    struct Case {
        bool online, rewardOnFailedToLoad;
        const char* panel;
        const char* heard;
    };
    // Offline wins over the caller's choice: the network panel shows and the request fails
    // although a reward was allowed. Online, that choice decides between a reward of amount 0
    // without a panel and a failure with the "cannot find" panel.
    for (const Case c : {Case{false, true, "NetworkErrorPanel", "a fail"},
                         {true, true, "", "a reward 0"},
                         {true, false, "CannotFindVideoPanel", "a fail"}}) {
        SCOPED_TRACE(c.panel);
        heard.clear();
        Reachability::Override(c.online);
        RewardedVideoNetwork::Get().failure = RewardedVideoNetwork::Failure::Load;
        Show("a", c.rewardOnFailedToLoad);
        RunSeconds(0.3);
        EXPECT_THAT(heard, ElementsAre(c.heard));
        EXPECT_EQ(Loading()->Owner().ActiveSelf() ? Panel() : "", c.panel);
        // A failed entry must not stay in the list, so that the next request can load afresh.
        EXPECT_TRUE(ads->rewardedAdList.empty());
        // Left open, the screen would carry over into the next case.
        if (Loading()->Owner().ActiveSelf()) Loading()->Hide();
    }
}

TEST_F(AdManagerTest, TheLoadingScreensCloseButtonFailsTheRequestAndTheLateVideoWaitsForTheNextOne) {
    // Long enough for the close button to appear while the video is still loading.
    RewardedVideoNetwork::Get().loadSeconds = 20;
    Show("a");
    RunSeconds(AdLoadingScreen::DebugCloseDelaySeconds + 0.1);
    ASSERT_TRUE(Loading()->closeButton->Owner().ActiveSelf());
    TapObject(Loading()->closeButton->Owner());
    EXPECT_THAT(heard, ElementsAre("a fail"));
    // The load finishes in this time. Its request has already failed, so the video is kept in the
    // cache and not played.
    RunSeconds(20);
    EXPECT_FALSE(Video().ActiveInHierarchy());
    EXPECT_TRUE(ads->IsRewardedAdReady(Unit));
    Show("b");
    // One frame is enough although loading still takes 20 seconds, which shows that the cached
    // video is used.
    Frame();
    EXPECT_TRUE(Video().ActiveInHierarchy());
}

TEST_F(AdManagerTest, AVideoThatFailsToShowPaysNothingExtraAndPutsTheVolumeBack) {
    ads->PreloadRewardedAd(Unit);
    RunSeconds(0.2);
    // Set after the preload, so that loading succeeds and only showing fails.
    RewardedVideoNetwork::Get().failure = RewardedVideoNetwork::Failure::Show;
    Show("a");
    Frames(2);
    // The caller still gets its reward callback, with an amount of 0, and no failure.
    EXPECT_THAT(heard, ElementsAre("a reward 0"));
    EXPECT_EQ(MediaVolume::Step(), 12);
}

TEST_F(AdManagerTest, ACachedVideoExpiresOnlyAfterMoreThanItsSixtyMinutesOrItsDebugMinute) {
    for (const auto& [debug, minutes] : {std::pair{false, 60}, {true, 1}}) {
        SCOPED_TRACE(minutes);
        Build::SetDebug(debug);
        ads->PreloadRewardedAd(Unit);
        RunSeconds(0.2);
        const std::int64_t loaded = ads->rewardedAdList.front()->ad->loadedTime;
        clock->SetUtcTicks(loaded + minutes * ticks::PerMinute);
        // At exactly the limit the video is still ready; the small step after it makes it expire.
        // The comparison is therefore "more than", not "at least".
        EXPECT_TRUE(ads->IsRewardedAdReady(Unit));
        clock->Advance(1);
        EXPECT_FALSE(ads->IsRewardedAdReady(Unit));
        // The next pass needs a video with a load time of its own.
        ads->rewardedAdList.clear();
    }
    Build::SetDebug(true);
}

TEST_F(AdManagerTest, UnitsComeFromTheRemoteTextUnlessItIsBlank) {
    EXPECT_EQ(AdManager::GetAdId("no_such_key", "built-in"), "built-in");
    EXPECT_EQ(AdManager::DoubleRewardCoin(), "coin-unit"); // the registered default is ""
}

TEST(UniversalRewardedAdTest, TheContentRatingFollowsTheLearnersAge) {
    const std::int64_t now = ticks::FromDate(2026, 6, 1);
    // Counts back in whole days, so the ages below are multiples of 365 days without leap days.
    const auto born = [&](int days) { return now - days * ticks::PerDay; };
    struct Case {
        std::int64_t dateOfBirth;
        const char* rating;
    };
    // An age of 3649 days gives "G" and 3650 gives "PG"; "T" is reached at 4745 days and "MT" at
    // 6205. A birth date of today or in the future falls into the youngest group.
    for (const Case c : {Case{now, "G"}, {born(365 * 10 - 1), "G"}, {born(365 * 10), "PG"}, {born(365 * 12), "PG"},
                         {born(365 * 13), "T"}, {born(365 * 16), "T"}, {born(365 * 17), "MT"}, {now + ticks::PerDay, "G"}})
        EXPECT_STREQ(UniversalRewardedAd::ContentRating(c.dateOfBirth, now), c.rating);
}

TEST_F(AdManagerTest, AVolumeReadIsSetBackToTheSameStepForEachOfTheSixteenSteps) {
    for (int step = 0; step <= MediaVolume::MaxStep; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(MediaVolume::SetStep(step));
        auto& volume = NativeVolumeManager::NativeVolume::instance();
        const float read = volume.GetVolume();
        // Moving to silence in between makes sure that the second call really sets the step. A
        // fraction such as 7/15 is not exact as a float, so a conversion that cut off instead of
        // rounding could end one step lower.
        volume.SetVolume(0);
        volume.SetVolume(read);
        EXPECT_EQ(MediaVolume::Step(), step);
    }
}

} // namespace
} // namespace tg::test
