#pragma once

#include "data/ISaveFileSource.h"
#include "platform/core/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "shell/ads/AdLoadingScreen.h"
#include "shell/ads/AdStatsSaveFile.h"
#include "shell/ads/StatRecord.h"
#include "shell/ads/UniversalRewardedAd.h"
#include "shell/ads/UsageStats.h"
#include "shell/frame/Singleton.h"

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tg {
class ConsentForm;
class SceneObject;
}

namespace tg::AdSystem {

// Rewarded videos and the usage statistics, kept across scenes (the first
// copy stays; later ones destroy themselves, load nothing and save nothing).
// Owns "adstats.crypt", written on focus loss and when it goes.
//
// A video request resolves through the caller's callbacks, which stay on the
// unit's ad until the next request for that unit replaces them: of two
// requests only the later one hears back. The device volume is lowered to
// adsVolume while a video plays and put back when it closes or fails to show.
class AdManager : public Singleton<AdManager>, public ISaveFileSource<AdStatsSaveFile> {
public:
    using OnRewardCallback = std::function<void(double amount)>;
    using Callback = std::function<void()>;

    // One cached video of a unit.
    struct RewardedAdData {
        std::string id; // the unit asked for
        std::shared_ptr<UniversalRewardedAd> ad;
        bool isWatched = false;
    };

    static constexpr const char* DoubleRewardCoinKey = "admob_double_reward_coin";
    static constexpr const char* DoubleRewardEnergyKey = "admob_double_reward_energy";
    // The built-in units, from the deployment configuration.
    static inline std::string builtInDoubleRewardCoin;
    static inline std::string builtInDoubleRewardEnergy;

    bool doNotShowAds = false;
    Template adLoadingScreenPrefab;
    std::vector<StatRecord> statRecordList = DefaultStatRecords(); // change before the object activates
    std::map<eStatType, StatRecord*> statTypeRecordDict;
    UsageStats _usageStats;
    std::vector<std::shared_ptr<RewardedAdData>> rewardedAdList;
    Ref<AdLoadingScreen> adLoadingScreen; // of the scene that made it
    float systemVolume = -1;
    float adsVolume = -1;
    std::shared_ptr<ConsentForm> consentForm;
    Event<> OnAdShown;

    // One record per type at 0: what a first start holds.
    static std::vector<StatRecord> DefaultStatRecords();

    // The remote unit, unless blank; the built-in one while the services are not ready.
    static std::string DoubleRewardCoin();
    static std::string DoubleRewardEnergy();
    static std::string GetAdId(std::string_view key, const std::string& defaultId);
    // The scene's one popup layer; any other count is logged and thrown.
    static SceneObject& GetPopupLayer();

    UsageStats& usageStats() { return _usageStats; }

    // 1 or more adds; 0 or less clears the counter.
    void UpdateStep(eStatType type, int progress = 1);
    bool CheckCompilated(eStatType type, int progress) const;

    void PreloadRewardedAd(const std::string& unitId, Callback OnLoaded = {});
    bool IsRewardedAdReady(const std::string& unitId) const;
    void ShowRewardedAd(const std::string& unitId, OnRewardCallback OnReward, Callback OnFail = {},
                        Callback OnClose = {}, bool reloadOnClose = true, bool rewardOnFailedToLoad = false);
    void SetAdsVolume(float volume) { adsVolume = volume; }

    AdStatsSaveFile SaveDataTo() override;
    // Stored counters of known types and a stored usage record replace the live ones.
    void LoadDataFrom(const AdStatsSaveFile& saveFile) override;
    // Every counter to 0; the usage record stays.
    void ResetData() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    bool GetDoNotShowAds();
    bool CanRequestAds() const;

private:
    std::shared_ptr<RewardedAdData> FindOrMake(const std::string& unitId);
    void RemoveRewardedAdData(const std::shared_ptr<RewardedAdData>& record);
    void ShowLoadingScreen(Callback OnClose);
    void HideLoadingScreen();
    bool IsLoadingVisible() const;
    void ShowNetworkError();
    void ShowVideoCannotFind();
    void ReportAdView(const std::string& unitId) const;
    void LowerVolume();
    void RestoreVolume();
    void PlayVideo(const std::shared_ptr<RewardedAdData>& record);
    void Save();

    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const std::optional<std::string>& error);
    void OnShowForm(const std::optional<std::string>& error);
};

} // namespace tg::AdSystem
