/*
 * Binds each hook to a scene service that is looked up again on every call, so a service that
 * appears or goes away between two calls is noticed. Callbacks are handed on to the service; where
 * none is present, the hook calls back itself, returns a stand-by value or does nothing.
 */
#include "lessons/ShellSeam.h"

#include "data/Profile.h"
#include "data/achievements/AchievementManager.h"
#include "shell/ads/AdManager.h"
#include "shell/menus/UserMenu.h"

namespace tg {
namespace {

using AchievementSystem::AchievementManager;
using AdSystem::AdManager;

AdManager* Ads() { return AdManager::instance.Get(); }

} // namespace

std::function<void(int, ShellSeam::Done)> ShellSeam::addCoin = [](int amount, Done done) {
    if (UserMenu::instance) {
        UserMenu::instance->AddCoin(amount, std::move(done));
        return;
    }
    // The coins are added and saved before done runs, so done reads the new balance: 50 coins and
    // an amount of 20 give 70.
    Profile& profile = Profile::instance();
    profile.coin += amount;
    profile.Save();
    if (done) done();
};

std::function<void(int, bool, std::function<void(bool)>)> ShellSeam::removeCoin =
    [](int amount, bool atOnce, std::function<void(bool)> paid) {
        if (UserMenu::instance) {
            // The order of arguments changes here: atOnce goes last, after the callback.
            UserMenu::instance->RemoveCoin(amount, false, std::move(paid), atOnce);
            return;
        }
        // The callback reports success, and the profile's coins stay as they are.
        if (paid) paid(true);
    };

std::function<void(int, std::function<void(bool)>)> ShellSeam::removeEnergy = [](int amount,
                                                                                 std::function<void(bool)> paid) {
    if (UserMenu::instance) {
        UserMenu::instance->RemoveEnergy(amount, true, std::move(paid));
        return;
    }
    if (paid) paid(true);
};

std::function<void(ShellSeam::StepType, std::int64_t)> ShellSeam::updateStep = [](StepType step, std::int64_t amount) {
    if (AchievementManager::instance) AchievementManager::instance->UpdateStep(step, amount);
};

std::function<void(ShellSeam::StepType)> ShellSeam::resetStep = [](StepType step) {
    if (AchievementManager::instance) AchievementManager::instance->ResetStep(step);
};

std::function<AchievementSystem::MiscRecord&()> ShellSeam::miscRecord = []() -> AchievementSystem::MiscRecord& {
    // Callers get a reference, so what they write here is still there on the next call without a
    // manager. Nothing here carries it over to a manager that appears later.
    static AchievementSystem::MiscRecord alone; // kept for the run when no owner lives
    return AchievementManager::instance ? AchievementManager::instance->GetMiscRecord() : alone;
};

std::function<void(ShellSeam::StatType, int)> ShellSeam::updateUsage = [](StatType stat, int amount) {
    if (AdManager* ads = Ads()) ads->UpdateStep(stat, amount);
};

std::function<void()> ShellSeam::logTopicComplete = [] {
    if (AdManager* ads = Ads()) ads->usageStats().LogTopicComplete();
};

std::function<bool()> ShellSeam::isDoubleRewardReady = [] {
    AdManager* ads = Ads();
    // Without the service the answer is false.
    return ads && ads->IsRewardedAdReady(AdManager::DoubleRewardEnergy());
};

std::function<void(ShellSeam::Done)> ShellSeam::preloadDoubleReward = [](Done onLoaded) {
    // Without the service onLoaded is dropped and never runs, so a caller must not depend on it to
    // go on.
    if (AdManager* ads = Ads()) ads->PreloadRewardedAd(AdManager::DoubleRewardEnergy(), std::move(onLoaded));
};

std::function<void(ShellSeam::Done, ShellSeam::Done)> ShellSeam::showDoubleReward = [](Done onReward, Done onFail) {
    AdManager* ads = Ads();
    if (!ads) {
        // A caller waiting for one of the two callbacks still gets an answer when there is no
        // service.
        if (onFail) onFail();
        return;
    }
    // Read just before showing, so a volume changed since the last video applies to this one.
    ads->SetAdsVolume(Profile::instance().volume.ads);
    ads->ShowRewardedAd(
        AdManager::DoubleRewardEnergy(), [onReward = std::move(onReward)](double) { if (onReward) onReward(); },
        std::move(onFail), {}, true, false);
};

std::string ShellSeam::FormatNumber(std::int64_t number) { return UserMenu::FormatNumber(number); }

} // namespace tg
