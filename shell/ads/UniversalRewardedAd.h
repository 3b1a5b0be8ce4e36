#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Task.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tg {
class RewardedVideoAd;
}

namespace tg::AdSystem {

// One rewarded video of a unit. The network's callbacks only store their
// values and raise flags; the relay task takes each flag at the end of a frame
// and raises its event on the main thread, in a fixed order.
class UniversalRewardedAd : public std::enable_shared_from_this<UniversalRewardedAd> {
public:
    static constexpr double ExpiryMinutes = 60;
    static constexpr double DebugExpiryMinutes = 1;

    std::shared_ptr<RewardedVideoAd> rewardedAd; // none until a load completes
    Event<> OnAdDidRecordImpression;
    Event<> OnAdLoaded;
    Event<> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdFailedToShow;
    Event<> OnAdClicked;
    Event<> OnAdPaid;
    Event<double> OnUserEarnedReward;
    Event<> OnAdClosed;
    std::atomic<bool> adDidRecordImpression = false;
    std::atomic<bool> adLoaded = false;
    std::atomic<bool> adFailedToLoad = false;
    std::atomic<bool> adOpened = false;
    std::atomic<bool> adFailedToShow = false;
    std::atomic<bool> adClicked = false;
    std::atomic<bool> adPaid = false;
    std::atomic<bool> adClosed = false;
    std::atomic<bool> userEarnedReward = false;
    double userEarnedRewardValue = 0;
    std::string userEarnedRewardType;
    std::int64_t adPaidValue = 0;
    std::string adPaidCurrencyCode;
    std::string adUnitId;
    std::int64_t loadedTime; // local ticks of construction, then of each load

    UniversalRewardedAd();

    // One pass at once, then one at every end of frame for as long as the
    // component that runs it lives.
    Task CheckEventChange();
    void Destroy();
    // The unit to load: the one asked for, or the network's test unit in debug builds.
    void CreateAdReward(const std::string& unitId);
    void LoadAd();
    bool CanShowAd() const;
    // Never with the remote "ad_never_expires"; otherwise after more than 60
    // minutes (1 in debug builds) since the load.
    bool IsExpired() const;
    void Show();

    // The content rating of a learner born at `dateOfBirth` (local ticks):
    // below 10 "G", to 12 "PG", to 16 "T", else "MT".
    static const char* ContentRating(std::int64_t dateOfBirth, std::int64_t now);

private:
    void RelayPass();
};

} // namespace tg::AdSystem
