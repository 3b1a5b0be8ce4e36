#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tg {

class RewardedVideoNetwork;

// One loaded video of the simulated rewarded-video network. It shows once; its
// callbacks run on the main thread.
class RewardedVideoAd : public std::enable_shared_from_this<RewardedVideoAd> {
public:
    using EarnedReward = std::function<void(double amount, const std::string& type)>;

    std::function<void()> OnAdImpressionRecorded;
    std::function<void(std::int64_t value, const std::string& currencyCode)> OnAdPaid;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;

    explicit RewardedVideoAd(std::string unitId) : unitId_(std::move(unitId)) {}

    const std::string& unitId() const { return unitId_; }
    // Loaded, not yet shown and not destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    // The video above every scene; `earned` runs when its countdown is over.
    void Show(EarnedReward earned);
    void Destroy() { destroyed_ = true; }

private:
    std::string unitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

} // namespace tg
