/*
 * Wraps one network video and turns its callbacks into events raised by a task of the engine.
 * LoadAd and Show give the network closures that store values and then set an atomic flag;
 * RelayPass takes the flags and raises the events. CreateAdReward must run before LoadAd, which
 * reads the unit id it sets. The closures hold weak pointers, so a late callback for a vanished ad
 * does nothing.
 */
#include "shell/ads/UniversalRewardedAd.h"

#include "data/Profile.h"
#include "platform/core/Build.h"
#include "platform/core/Clock.h"
#include "platform/services/RewardedVideoAd.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "shell/services/RemoteValue.h"

namespace tg::AdSystem {
namespace {

// Takes the flag and raises its event when it was set.
template <typename... Args>
void Relay(std::atomic<bool>& flag, const Event<Args...>& event, Args... args) {
    // The exchange reads and clears in one step, so a flag set by another thread in between is not
    // lost. Flags do not count: two clicks before a pass raise one event.
    if (flag.exchange(false)) event.Invoke(args...);
}

} // namespace

UniversalRewardedAd::UniversalRewardedAd() : loadedTime(Clock::LocalTicks()) {}

Task UniversalRewardedAd::CheckEventChange() {
    // This pointer keeps the ad alive while the task is suspended, even when a handler drops the
    // owner's last reference during a pass.
    const std::shared_ptr<UniversalRewardedAd> self = shared_from_this();
    for (;;) {
        self->RelayPass();
        co_await Wait::EndOfFrame();
    }
}

void UniversalRewardedAd::RelayPass() {
    Relay(adDidRecordImpression, OnAdDidRecordImpression);
    Relay(adLoaded, OnAdLoaded);
    Relay(adFailedToLoad, OnAdFailedToLoad);
    Relay(adOpened, OnAdOpening);
    Relay(adFailedToShow, OnAdFailedToShow);
    Relay(adClicked, OnAdClicked);
    Relay(adPaid, OnAdPaid);
    // The reward comes before the close, so if both flags are set in one frame, the manager's
    // close handler already finds the video marked as watched.
    Relay(userEarnedReward, OnUserEarnedReward, userEarnedRewardValue);
    Relay(adClosed, OnAdClosed);
}

void UniversalRewardedAd::Destroy() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
}

void UniversalRewardedAd::CreateAdReward(const std::string& unitId) {
    adUnitId = Build::IsDebug() ? RewardedVideoNetwork::TestUnitId : unitId;
}

const char* UniversalRewardedAd::ContentRating(std::int64_t dateOfBirth, std::int64_t now) {
    // A year is taken as 365 days, so leap days bring each step slightly forward: 3649 days give 9
    // and "G", 3650 give 10 and "PG". A birth date in the future also gives "G".
    const std::int64_t days = (now - dateOfBirth) / ticks::PerDay;
    const std::int64_t age = days / 365;
    if (age < 10) return "G";
    if (age < 13) return "PG";
    if (age < 17) return "T";
    return "MT";
}

void UniversalRewardedAd::LoadAd() {
    const char* rating = ContentRating(Profile::instance().dateOfBirth, Clock::LocalTicks());
    const std::weak_ptr<UniversalRewardedAd> weak = weak_from_this();
    RewardedVideoNetwork::Get().Load(
        adUnitId, {{"max_ad_content_rating", rating}},
        [weak](std::shared_ptr<RewardedVideoAd> ad, const std::string& error) {
            const std::shared_ptr<UniversalRewardedAd> self = weak.lock();
            if (!self) return;
            self->rewardedAd = ad;
            if (!ad || !error.empty()) {
                self->adFailedToLoad = true;
                return;
            }
            // Expiry is measured from the end of the load, not from its request.
            self->loadedTime = Clock::LocalTicks();
            UniversalRewardedAd* raw = self.get();
            ad->OnAdImpressionRecorded = [weak] {
                if (auto s = weak.lock()) s->adDidRecordImpression = true;
            };
            ad->OnAdPaid = [weak](std::int64_t value, const std::string& currency) {
                if (auto s = weak.lock()) {
                    s->adPaidValue = value;
                    s->adPaidCurrencyCode = currency;
                    s->adPaid = true;
                }
            };
            ad->OnAdFullScreenContentOpened = [weak] {
                if (auto s = weak.lock()) s->adOpened = true;
            };
            ad->OnAdClicked = [weak] {
                if (auto s = weak.lock()) s->adClicked = true;
            };
            ad->OnAdFullScreenContentClosed = [weak] {
                if (auto s = weak.lock()) s->adClosed = true;
            };
            ad->OnAdFullScreenContentFailed = [weak](const std::string&) {
                if (auto s = weak.lock()) s->adFailedToShow = true;
            };
            // Set last, because the relay may take it at once and its handlers can call Show,
            // which needs rewardedAd and the callbacks above in place.
            raw->adLoaded = true;
        });
}

bool UniversalRewardedAd::CanShowAd() const { return rewardedAd && rewardedAd->CanShowAd(); }

bool UniversalRewardedAd::IsExpired() const {
    if (RemoteValue::Read("ad_never_expires").BooleanValue()) return false;
    const double minutes = Build::IsDebug() ? DebugExpiryMinutes : ExpiryMinutes;
    // Exactly 60 minutes is still valid in a release build. The clock is local time, so setting it
    // back prolongs the video's life.
    return Clock::LocalTicks() - loadedTime > static_cast<std::int64_t>(minutes * ticks::PerMinute);
}

void UniversalRewardedAd::Show() {
    if (!CanShowAd()) return;
    const std::weak_ptr<UniversalRewardedAd> weak = weak_from_this();
    rewardedAd->Show([weak](double amount, const std::string& type) {
        if (auto s = weak.lock()) {
            // The values are written before the flag, so the pass that sees the flag also sees
            // them.
            s->userEarnedRewardValue = amount;
            s->userEarnedRewardType = type;
            s->userEarnedReward = true;
        }
    });
}

} // namespace tg::AdSystem
