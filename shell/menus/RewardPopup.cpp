/*
 * Shows one reward, lets a rewarded video multiply it, and pays it out when the dialog is hidden.
 * Show opens a numbered offer; DoubleReward ties the video to that number, and its result calls
 * Show again with the resulting amount and a factor of 1, which withdraws the multiply panel.
 * Nothing is paid until Hide calls Recieve, which closes the offer first, so video results still
 * on their way are ignored.
 */
#include "shell/menus/RewardPopup.h"

#include "data/Profile.h"
#include "online/notifications/EnableTrackingPopup.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Rounding.h"
#include "shell/ads/AdManager.h"
#include "shell/localization/Localize.h"
#include "shell/menus/UserMenu.h"

#include <cmath>

namespace tg {

using AdSystem::AdManager;

std::string RewardPopup::FactorText(float multiplyFactor) { return Format::Number(multiplyFactor, "###.##"); }

// A tie goes to the even number: 1.5 times 5 is 7.5 and gives 8, while 1.5 times 3 is 4.5 and
// gives 4.
int RewardPopup::Multiplied(float multiplyFactor, int reward) {
    return static_cast<int>(Rounding::RoundHalfEven(multiplyFactor * static_cast<float>(reward)));
}

void RewardPopup::Start() {
    SingletonPopup::Start();
    Ref<RewardPopup> self(this);
    if (receiveButton) receiveButton->onClick.Add([self] {
        if (self) self->Hide();
    });
    if (doubleButton) doubleButton->onClick.Add([self] {
        if (self) self->DoubleReward();
    });
}

void RewardPopup::Show(RewardType rewardType, int rewardAmount, float factor) {
    SingletonPopup::Show();
    // From here on a callback that holds an older number fails IsOpenOffer.
    const std::uint64_t offer = ++offer_;
    waitingVideo_ = 0;
    multiplyFactor = factor;
    type = rewardType;
    reward = rewardAmount;
    const auto text = [](const Ref<Text>& label, int amount) {
        if (label) label->text = "+" + std::to_string(amount);
    };
    switch (type) {
    case RewardType::Time:
        // Only the label is in whole minutes: 150 seconds show "+2", while reward keeps all 150
        // for the payout.
        text(timeRewardText, static_cast<int>(std::floor(static_cast<float>(reward) / 60.f)));
        adUnitId = AdManager::DoubleRewardCoin();
        break;
    case RewardType::Coin:
        text(coinRewardText, reward);
        adUnitId = AdManager::DoubleRewardCoin();
        break;
    case RewardType::Energy:
        text(energyRewardText, reward);
        adUnitId = AdManager::DoubleRewardEnergy();
        break;
    }
    if (energyPanel) energyPanel->SetActive(type == RewardType::Energy);
    if (coinPanel) coinPanel->SetActive(type == RewardType::Coin);
    if (timePanel) timePanel->SetActive(type == RewardType::Time);
    if (multiplyText)
        if (Localize* localize = multiplyText->Owner().GetComponent<Localize>())
            localize->SetStringParameter("multiply", FactorText(multiplyFactor));

    AdManager* ads = AdManager::instance.Get();
    const bool offered = multiplyFactor > 1;
    if (multiplyPanel) multiplyPanel->SetActive(offered && ads && ads->IsRewardedAdReady(adUnitId));
    // Without adverts the plain reward can still be collected.
    if (!ads) return;
    Ref<RewardPopup> self(this);
    // The advert may become ready after the dialog has closed or moved on to another reward, hence
    // the check against this offer.
    ads->PreloadRewardedAd(adUnitId, [self, offer, offered] {
        if (self && self->IsOpenOffer(offer) && self->multiplyPanel) self->multiplyPanel->SetActive(offered);
    });
}

bool RewardPopup::IsOpenOffer(std::uint64_t offer) const { return offer == offer_ && Owner().ActiveSelf(); }

void RewardPopup::Hide() {
    // A dialog already inactive has nothing left to pay.
    if (!Owner().ActiveSelf()) return;
    Recieve();
    SingletonPopup::Hide();
}

void RewardPopup::Recieve() {
    waitingVideo_ = 0;
    ++offer_; // the paid offer is closed
    if (UserMenu* menu = UserMenu::instance.Get()) {
        switch (type) {
        case RewardType::Time: menu->AddOfflineRunTime(reward, -1); break;
        case RewardType::Coin: menu->AddCoin(reward); break;
        case RewardType::Energy: menu->AddEnergy(reward); break;
        }
    } else {
        // Without a top bar the reward still reaches the profile.
        Log::Warning("RewardPopup:Recieve() no top bar in the scene; paid straight into the profile");
        Profile& profile = Profile::instance();
        int Profile::*field = type == RewardType::Time ? &Profile::offlineRunTime
                              : type == RewardType::Coin ? &Profile::coin
                                                          : &Profile::energy;
        profile.*field += reward;
        profile.Save();
    }
    OnReceive.Invoke();
    if (EnableTrackingPopup::IsTrackingRequired() && enableTrackingPrefab && Owner().Parent())
        EnableTrackingPopup::CreateInstance(enableTrackingPrefab, *Owner().Parent()).Show();
}

void RewardPopup::DoubleReward() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads || !Owner().ActiveSelf()) return;
    ads->SetAdsVolume(Profile::instance().volume.ads);
    const std::uint64_t offer = offer_;
    waitingVideo_ = offer;
    Ref<RewardPopup> self(this);
    // Say offer 1 awaits its video: success calls Show, which makes offer_ 2 and clears
    // waitingVideo_, so a failure reported later still carries 1 and is dropped.
    const auto waiting = [self, offer] { return self && self->IsOpenOffer(offer) && self->waitingVideo_ == offer; };
    ads->ShowRewardedAd(
        adUnitId,
        [self, waiting](double) {
            if (!waiting()) return;
            self->Show(self->type, Multiplied(self->multiplyFactor, self->reward), 1);
        },
        [self, waiting] {
            if (!waiting()) return;
            // Without the video the amount stays the same and the multiply panel goes, leaving the
            // learner to collect.
            self->Show(self->type, self->reward, 1);
        },
        {}, true, false);
}

} // namespace tg
