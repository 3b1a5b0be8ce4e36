/*
 * Serves rewarded videos from a cache of one record per unit, walks the user through consent, and
 * saves usage counters. Preloading and showing both go through FindOrMake, which also starts the
 * task that relays an ad's events. ShowRewardedAd binds those events to the caller's callbacks
 * before it plays a ready video or shows the loading screen and starts a load. The closures given
 * to services and ads hold a Ref and test it first, because they can run after the manager is
 * gone.
 */
#include "shell/ads/AdManager.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Input.h"
#include "platform/services/ConsentService.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "shell/audio/NativeVolume.h"
#include "shell/frame/PopupSettings.h"
#include "shell/services/Parameter.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"

#include <utility>

namespace tg::AdSystem {
namespace {

using UniversalAnalytics::UniversalFirebaseApp;
using UniversalAnalytics::UniversalFirebaseRemoteConfig;
using NativeVolumeManager::NativeVolume;

bool ServicesReady() { return UniversalFirebaseApp::instance().isReady(); }

template <typename F, typename... Args>
void Call(const F& callback, Args... args) {
    if (callback) callback(args...);
}

} // namespace

std::vector<StatRecord> AdManager::DefaultStatRecords() {
    return {{eStatType::LessonCompleteTimes}, {eStatType::LearnTotalSeconds}, {eStatType::UseAppTotalSeconds},
            {eStatType::AlphabetCompleteTimes}};
}

std::string AdManager::GetAdId(std::string_view key, const std::string& defaultId) {
    // Until the services are ready the remote value is not asked for, so the same key can give
    // another id later in the session.
    if (!ServicesReady()) return defaultId;
    std::string text = UniversalFirebaseRemoteConfig::instance().GetValue(key).StringValue();
    return Format::Trim(text).empty() ? defaultId : text;
}

std::string AdManager::DoubleRewardCoin() { return GetAdId(DoubleRewardCoinKey, builtInDoubleRewardCoin); }
std::string AdManager::DoubleRewardEnergy() { return GetAdId(DoubleRewardEnergyKey, builtInDoubleRewardEnergy); }

SceneObject& AdManager::GetPopupLayer() { return PopupSettings::FindPopupLayer("AdManager:GetPopupLayer()"); }

void AdManager::Awake() {
    Singleton::Awake();
    if (IsDuplicate()) return;
    // The map points into statRecordList, so that vector must not be resized or replaced
    // afterwards. It is filled before the load because LoadDataFrom skips stored types it cannot
    // find here.
    for (StatRecord& record : statRecordList) statTypeRecordDict[record.statType] = &record;
    SaveManager::Load(AdStatsSaveFile::instance(), this);
}

void AdManager::Start() {
    if (IsDuplicate()) return;
    Ref<AdManager> self(this);
    ConsentService& consent = ConsentService::Get();
    consent.RequestConsentInfoUpdate({}, [self](const std::optional<std::string>& error) {
        if (self) self->OnConsentInfoUpdated(error);
    });
    RewardedVideoNetwork::Get().Initialize({});
    if (!CanRequestAds()) return;
    // The second unit is requested from the first one's OnLoaded, so the two loads run one after
    // the other.
    PreloadRewardedAd(DoubleRewardCoin(), [self] {
        if (self) self->PreloadRewardedAd(DoubleRewardEnergy());
    });
}

void AdManager::Update() {
    if (IsDuplicate()) return;
    const std::vector<Touch>& touches = Input::touches();
    // Only the start of a press counts, so a finger held down does not log again on each frame.
    if ((!touches.empty() && touches.front().phase == TouchPhase::Began) || Input::GetMouseButtonDown(0))
        _usageStats.LogSession();
}

void AdManager::OnApplicationFocus(bool focused) {
    if (!focused && !IsDuplicate()) Save();
}

void AdManager::OnDestroy() {
    if (!IsDuplicate()) Save();
}

void AdManager::Save() { SaveManager::Save(AdStatsSaveFile::instance(), this); }

void AdManager::UpdateStep(eStatType type, int progress) {
    const auto found = statTypeRecordDict.find(type);
    if (found == statTypeRecordDict.end()) {
        Log::Warning(Format::Str("AdManager:UpdateStep({0}, {1}) was passed a statType which has no record.",
                                 static_cast<int>(type), progress));
        return;
    }
    // A counter at 50 goes to 80 with a progress of 30, and to 0 with a progress of 0 or -5.
    if (progress >= 1)
        found->second->UpdateProgress(progress);
    else
        found->second->ResetProgress();
}

bool AdManager::CheckCompilated(eStatType type, int progress) const {
    const auto found = statTypeRecordDict.find(type);
    return found != statTypeRecordDict.end() && found->second->progress >= progress;
}

AdStatsSaveFile AdManager::SaveDataTo() {
    AdStatsSaveFile file;
    file.statRecordList = statRecordList;
    file.usageStats = _usageStats;
    return file;
}

void AdManager::LoadDataFrom(const AdStatsSaveFile& saveFile) {
    for (const StatRecord& stored : saveFile.statRecordList) {
        const auto found = statTypeRecordDict.find(stored.statType);
        // Only the number is copied into the live record; assigning the stored vector would
        // invalidate the pointers in statTypeRecordDict. Types absent from the file keep their
        // count.
        if (found != statTypeRecordDict.end()) found->second->progress = stored.progress;
    }
    if (!saveFile.usageStats.IsAbsent()) _usageStats = saveFile.usageStats;
}

void AdManager::ResetData() {
    for (StatRecord& record : statRecordList) record.ResetProgress();
}

bool AdManager::GetDoNotShowAds() {
    // The last value read stays in doNotShowAds, so while the services are not ready the previous
    // answer is repeated.
    if (ServicesReady()) doNotShowAds = UniversalFirebaseRemoteConfig::instance().GetValue("do_not_show_ads").BooleanValue();
    return doNotShowAds;
}

bool AdManager::CanRequestAds() const {
    return ConsentService::Get().consentStatus() != ConsentService::ConsentStatus::Required;
}

std::shared_ptr<AdManager::RewardedAdData> AdManager::FindOrMake(const std::string& unitId) {
    for (const std::shared_ptr<RewardedAdData>& record : rewardedAdList) {
        if (record->id != unitId) continue;
        if (!record->ad->IsExpired()) return record;
        RemoveRewardedAdData(record);
        break;
    }
    auto record = std::make_shared<RewardedAdData>(RewardedAdData{unitId, std::make_shared<UniversalRewardedAd>(), false});
    rewardedAdList.push_back(record);
    // Without the relay task the flags set by the network would raise no event, so it starts
    // before any load. It calls shared_from_this, which needs the ad to be held by a shared_ptr
    // already.
    StartTask(record->ad->CheckEventChange());
    record->ad->CreateAdReward(unitId);
    return record;
}

void AdManager::RemoveRewardedAdData(const std::shared_ptr<RewardedAdData>& record) {
    if (record->ad) record->ad->Destroy();
    // The handlers bound in ShowRewardedAd hold the record, the record holds the ad, and the ad
    // holds the handlers; this reset breaks the circle. Handlers can still read the record's id
    // and isWatched afterwards, but its ad is null.
    record->ad.reset();
    std::erase(rewardedAdList, record);
}

void AdManager::PreloadRewardedAd(const std::string& unitId, Callback OnLoaded) {
    // OnLoaded also runs when ads are switched off, so it does not prove that a video is ready.
    if (GetDoNotShowAds()) return Call(OnLoaded);
    const std::shared_ptr<RewardedAdData> record = FindOrMake(unitId);
    if (record->ad->CanShowAd()) return Call(OnLoaded);
    record->ad->OnAdLoaded.RemoveAll();
    record->ad->OnAdLoaded.Add([OnLoaded] { Call(OnLoaded); });
    record->ad->LoadAd();
}

bool AdManager::IsRewardedAdReady(const std::string& unitId) const {
    for (const std::shared_ptr<RewardedAdData>& record : rewardedAdList)
        if (record->id == unitId) return !record->ad->IsExpired() && record->ad->CanShowAd();
    return false;
}

void AdManager::ShowRewardedAd(const std::string& unitId, OnRewardCallback OnReward, Callback OnFail,
                               Callback OnClose, bool reloadOnClose, bool rewardOnFailedToLoad) {
    // With ads switched off the reward is granted at once with an amount of 0, and neither OnFail
    // nor OnClose runs.
    if (GetDoNotShowAds()) return Call(OnReward, 0.0);
    const std::shared_ptr<RewardedAdData> record = FindOrMake(unitId);
    UniversalRewardedAd& ad = *record->ad;
    for (Event<>* event : {&ad.OnAdFailedToLoad, &ad.OnAdFailedToShow, &ad.OnAdLoaded, &ad.OnAdOpening, &ad.OnAdClosed})
        event->RemoveAll();
    ad.OnUserEarnedReward.RemoveAll();

    Ref<AdManager> self(this);
    ad.OnAdFailedToLoad.Add([self, record, OnReward, OnFail, rewardOnFailedToLoad] {
        if (!self) return;
        // The failed record goes first, so that a callback asking for the unit again gets a new
        // ad. Being offline is tested before rewardOnFailedToLoad, so that option grants nothing
        // without a network.
        self->RemoveRewardedAdData(record);
        if (Profile::IsOffline()) {
            self->ShowNetworkError();
            Call(OnFail);
        } else if (rewardOnFailedToLoad) {
            self->HideLoadingScreen();
            Call(OnReward, 0.0);
        } else {
            self->ShowVideoCannotFind();
            Call(OnFail);
        }
    });
    ad.OnAdFailedToShow.Add([self, record, OnReward] {
        if (!self) return;
        self->RemoveRewardedAdData(record);
        self->RestoreVolume();
        // A video that loaded but could not be shown still grants the reward, with an amount of 0;
        // OnFail is not called.
        Call(OnReward, 0.0);
    });
    ad.OnAdLoaded.Add([self, record] {
        if (!self) return;
        // Visibility has to be read before hiding. If the user has closed the loading screen
        // meanwhile, the video stays cached for a later request instead of starting unasked.
        if (self->IsLoadingVisible()) self->PlayVideo(record);
        self->HideLoadingScreen();
    });
    ad.OnAdOpening.Add([self] {
        if (self) self->HideLoadingScreen();
    });
    ad.OnAdClosed.Add([self, record, unitId, OnFail, OnClose, reloadOnClose] {
        if (!self) return;
        self->RestoreVolume();
        // The played record must go before the reload, or FindOrMake could return it again. The
        // captured pointer keeps it alive, so isWatched still tells whether the video was left
        // early, in which case OnFail runs before OnClose.
        self->RemoveRewardedAdData(record);
        if (reloadOnClose) self->PreloadRewardedAd(unitId);
        if (!record->isWatched) Call(OnFail);
        Call(OnClose);
    });
    ad.OnUserEarnedReward.Add([self, record, unitId, OnReward](double amount) {
        if (!self) return;
        // The close handler reads this flag to decide on OnFail. The counters are reset only after
        // OnReward and OnAdShown, so handlers of both can still read the old totals.
        record->isWatched = true;
        Call(OnReward, amount);
        self->OnAdShown.Invoke();
        self->ResetData();
        self->_usageStats.LogAdWatch(unitId);
    });

    if (ad.CanShowAd()) return PlayVideo(record);
    // OnFail is bound to the screen's OnClose, so a user who gives up waiting is reported to the
    // caller while the load goes on.
    ShowLoadingScreen(OnFail);
    ad.LoadAd();
}

void AdManager::PlayVideo(const std::shared_ptr<RewardedAdData>& record) {
    ReportAdView(record->id);
    // Lowered before Show, so that the video does not begin at the louder level.
    LowerVolume();
    record->ad->Show();
}

void AdManager::LowerVolume() {
    systemVolume = NativeVolume::instance().GetVolume();
    // With adsVolume at 0.3, a device at 0.8 is set to 0.3 and one at 0.2 is left alone. A reading
    // of -1 counts as no reading, and RestoreVolume then sets nothing either.
    if (systemVolume != -1 && systemVolume > adsVolume) NativeVolume::instance().SetVolume(adsVolume);
}

void AdManager::RestoreVolume() {
    if (systemVolume != -1) NativeVolume::instance().SetVolume(systemVolume);
}

void AdManager::ShowLoadingScreen(Callback OnClose) {
    if (!adLoadingScreenPrefab) return;
    if (!adLoadingScreen) adLoadingScreen = &AdLoadingScreen::CreateInstance(adLoadingScreenPrefab, GetPopupLayer());
    adLoadingScreen->ShowSearchingVideo();
    adLoadingScreen->OnClose.RemoveAll();
    adLoadingScreen->OnClose.Add([OnClose] { Call(OnClose); });
}

// Hiding a hidden popup would report a second "popup_hide".
void AdManager::HideLoadingScreen() {
    if (IsLoadingVisible()) adLoadingScreen->Hide();
}

bool AdManager::IsLoadingVisible() const { return adLoadingScreen && adLoadingScreen->Owner().ActiveSelf(); }

void AdManager::ShowNetworkError() {
    if (adLoadingScreenPrefab && IsLoadingVisible()) adLoadingScreen->ShowNetworkError();
}

void AdManager::ShowVideoCannotFind() {
    if (adLoadingScreenPrefab && IsLoadingVisible()) adLoadingScreen->ShowVideoCannotFind();
}

void AdManager::ReportAdView(const std::string& unitId) const {
    const char* event = unitId == DoubleRewardCoin()     ? "ad_view_view_double_reward_coin"
                        : unitId == DoubleRewardEnergy() ? "ad_view_view_double_reward_energy"
                                                         : "ad_view_unknown";
    if (!ServicesReady()) return;
    UniversalAnalytics::UniversalFirebaseAnalytics::instance().LogEvent(event, {UniversalAnalytics::Parameter("id", unitId)});
}

void AdManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) return Log::Error("AdManager:OnConsentInfoUpdated() " + *error);
    if (!ConsentService::Get().IsConsentFormAvailable()) return;
    Ref<AdManager> self(this);
    ConsentService::Get().LoadConsentForm([self](std::shared_ptr<ConsentForm> form, const std::optional<std::string>& e) {
        if (self) self->OnLoadConsentForm(std::move(form), e);
    });
}

void AdManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const std::optional<std::string>& error) {
    if (error) return Log::Error("AdManager:OnLoadConsentForm() " + *error);
    consentForm = std::move(form);
    if (ConsentService::Get().consentStatus() != ConsentService::ConsentStatus::Required || !consentForm) return;
    Ref<AdManager> self(this);
    consentForm->Show([self](const std::optional<std::string>& e) {
        if (self) self->OnShowForm(e);
    });
}

void AdManager::OnShowForm(const std::optional<std::string>& error) {
    if (error) return Log::Error("AdManager:OnShowForm() " + *error);
    // Starts the chain again without an error: another form is loaded, but it is shown only if the
    // status is still Required, which ends the loop once consent is settled.
    OnConsentInfoUpdated(std::nullopt);
}

} // namespace tg::AdSystem
