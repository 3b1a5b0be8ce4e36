/*
 * Checks the reward dialog: the wording of its factor, the rounding of a multiplied amount, and
 * that one showing pays once. The text and rounding tests call static functions; the others show
 * the dialog on a canvas with ads and a user menu, close it, and compare the profile with a value
 * read beforehand. They run on for a second after closing, so that a late or second payment would
 * show up too.
 */
#include "tests/shell/EconomyFixture.h"

#include "platform/engine/SceneManager.h"
#include "shell/menus/MenuTemplates.h"
#include "shell/menus/RewardPopup.h"
#include "shell/menus/UserMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace tg::test {
namespace {

using AdSystem::AdManager;

TEST(RewardPopupTextTest, TheFactorIsWrittenWithoutLeadingOrTrailingZeros) {
    // At most two decimals are kept, so 3.456 becomes 3.46, and the zero before the point goes as
    // well: 0.5 is written .5.
    for (const auto& [factor, text] : {std::pair{2.f, "2"}, {1.5f, "1.5"}, {0.5f, ".5"}, {1.25f, "1.25"}, {3.456f, "3.46"}})
        EXPECT_EQ(RewardPopup::FactorText(factor), text) << factor;
}

TEST(RewardPopupTextTest, AMultipliedRewardRoundsHalfToEvenInSinglePrecision) {
    struct Case {
        float factor;
        int reward, expected;
    };
    // The ties tell this rule apart from rounding halves up: 1.5 x 45 = 67.5 goes to 68 and 1.5 x
    // 5 = 7.5 to 8, but 1.5 x 3 = 4.5 goes to 4 and 2.5 x 1 = 2.5 to 2.
    for (const Case c : {Case{2, 100, 200}, {2, 0, 0}, {1.5f, 45, 68}, {1.5f, 3, 4}, {1.5f, 5, 8}, {2.5f, 1, 2}})
        EXPECT_EQ(RewardPopup::Multiplied(c.factor, c.reward), c.expected) << c.factor << " x " << c.reward;
}

class RewardPopupTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        ads = &AddAds();
        MenuTemplates::AddUserMenu(*canvas);
        popup = &RewardPopup::CreateInstance(MenuTemplates::RewardPopup(), *layer);
        popup->OnReceive.Add([this] { ++received; });
        RunSeconds(0.5); // the start-up preloads: the coin unit's video is ready
    }
    SceneObject& Video() { return *SceneManager::Get().PersistentScene().Find("RewardedVideo/Video"); }
    bool OfferShown() { return popup->multiplyPanel->ActiveSelf(); }

    AdManager* ads = nullptr;
    RewardPopup* popup = nullptr;
    int received = 0;
};

TEST_F(RewardPopupTest, WhateverClosesTheDialogPaysOnceWhatItShows) {
    for (const char* way : {"Receive", "Close", "Membrane"}) {
        SCOPED_TRACE(way);
        // Read afresh on each pass, as the pass before has already added its 100.
        const int coins = Profile::instance().coin;
        received = 0;
        // A factor of 1 has nothing to multiply, so no video is offered.
        popup->Show(RewardType::Coin, 100, 1);
        EXPECT_EQ(popup->coinRewardText->text, "+100");
        EXPECT_FALSE(OfferShown());
        Frame();
        const std::string control = way;
        if (control == "Membrane")
            Tap({20, 20}); // the backdrop, outside the card
        else
            TapObject(control == "Close" ? popup->closeButton->Owner() : popup->receiveButton->Owner());
        RunSeconds(1);
        EXPECT_FALSE(popup->Owner().ActiveSelf());
        EXPECT_EQ(Profile::instance().coin, coins + 100);
        EXPECT_EQ(received, 1);
        popup->Hide(); // hidden already: nothing more
        RunSeconds(1);
        EXPECT_EQ(Profile::instance().coin, coins + 100);
    }
}

TEST_F(RewardPopupTest, ATimeRewardShowsWholeMinutesAndPaysItsSeconds) {
    // The label drops the part minute, 119 seconds giving +1 and 59 giving +0, yet the payment is
    // the full number of seconds. The factor of 2 changes nothing here, as no video is watched.
    for (const auto& [seconds, text] : {std::pair{119, "+1"}, {59, "+0"}, {1800, "+30"}}) {
        const int before = Profile::instance().offlineRunTime;
        popup->Show(RewardType::Time, seconds, 2);
        EXPECT_EQ(popup->timeRewardText->text, text);
        EXPECT_TRUE(popup->timePanel->ActiveSelf());
        EXPECT_FALSE(popup->coinPanel->ActiveSelf());
        popup->Hide();
        RunSeconds(1);
        EXPECT_EQ(Profile::instance().offlineRunTime, before + seconds);
    }
}

TEST_F(RewardPopupTest, TheOfferWaitsForItsVideoAndAWatchedVideoMultipliesTheAmountOnShow) {
    ads->rewardedAdList.clear(); // no video ready
    popup->Show(RewardType::Coin, 100, 2);
    EXPECT_FALSE(OfferShown());
    // The dialog opens without the offer and adds it once a video has loaded, here within 0.3
    // seconds.
    RunSeconds(0.3);
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(popup->multiplyText->text, "Watch a video: \u00d72");
    TapObject(popup->doubleButton->Owner());
    RunSeconds(RewardedVideoNetwork::VideoSeconds + 0.2);
    // The amount is multiplied when the video has run its length, before its window is closed. The
    // offer goes at the same time, so one reward can't be doubled twice.
    EXPECT_EQ(popup->coinRewardText->text, "+200");
    EXPECT_FALSE(OfferShown());
    TapObject(*Video().Find("Close"));
    Frames(2);
    // Taken after the doubling and before Receive, so the whole 200 has to come from closing the
    // dialog.
    const int coins = Profile::instance().coin;
    TapObject(popup->receiveButton->Owner());
    RunSeconds(1);
    EXPECT_EQ(Profile::instance().coin, coins + 200);
    EXPECT_EQ(received, 1);
}

TEST_F(RewardPopupTest, AFailureThatComesAgainLateCannotReopenAPaidDialog) {
    // A load this long keeps a video from arriving during the test, so the failures set by hand
    // are what the dialog sees.
    RewardedVideoNetwork::Get().loadSeconds = 30;
    ads->rewardedAdList.clear();
    popup->Show(RewardType::Energy, 40, 2);
    ads->PreloadRewardedAd(popup->adUnitId, [] {});
    popup->multiplyPanel->SetActive(true); // offered as if its video had come
    const int energy = Profile::instance().energy;
    popup->DoubleReward();
    // Held by reference, so that the very same ad can fail a second time after the dialog has
    // closed.
    AdSystem::UniversalRewardedAd& ad = *ads->rewardedAdList.back()->ad;
    ad.adFailedToLoad = true; // the first failure withdraws the offer
    // The flag is picked up while a frame runs. The dialog must then stay open with its plain +40,
    // so the learner still gets the reward without the video.
    Frame();
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(popup->energyRewardText->text, "+40");
    AdSystem::AdLoadingScreen::instance->Hide();
    popup->Hide();
    ad.adFailedToLoad = true; // a second, late one
    // The dialog has been closed by now. Were this failure handled like the first, it could show
    // the dialog again, and the next Hide could pay another 40.
    Frame();
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    popup->Hide();
    RunSeconds(1);
    EXPECT_EQ(Profile::instance().energy, energy + 40);
    EXPECT_EQ(received, 1);
}

} // namespace
} // namespace tg::test
