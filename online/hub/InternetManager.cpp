/*
 * Connects the app to its online services: Firebase analytics and remote values on one side, the
 * app's own web service on the other. Start leads through PrepareFirebase to a fetch, an
 * activation and at last ApplyActiveValues, each step begun from the callback of the one before.
 * The web operations take the account from Profile, post through WebRequest and turn the reply
 * into a callback. Registration and leaderboards are held back by gate times in local ticks. Other
 * screens reach the hub through the Neighbours entries that Awake fills in.
 */
#include "online/hub/InternetManager.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "online/account/AccountService.h"
#include "online/hub/ExportPorfileResult.h"
#include "online/hub/ImportPorfileResult.h"
#include "online/hub/SendMessageResult.h"
#include "online/hub/UserTopListResult.h"
#include "platform/core/Json.h"
#include "platform/core/Build.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/Clipboard.h"
#include "shell/ads/AdManager.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/TranslationKey.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/HelperFunctions.h"
#include "shell/services/IFirebaseAnalytics.h"
#include "shell/services/IFirebaseApp.h"
#include "shell/services/IFirebaseInstallations.h"
#include "shell/services/IFirebaseRemoteConfig.h"
#include "shell/services/RemoteConfigDefaults.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseInstallations.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>

namespace tg {
namespace {

using namespace std::chrono_literals;

// The whole text as a decimal integer, as the invariant culture reads it.
std::optional<int> WholeNumber(const std::string& text) {
    // Strict on purpose of the whole text: "12" and "-5" are read, while "12a" stops before the
    // end and is refused. from_chars skips no blanks and takes no plus sign, so " 12" and "+12"
    // fail as well, and a number too large for int reports an error.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<Profile::SpeakerType> SpeakerNamed(const std::string& name) {
    // Compared with the names Profile itself gives, so the remote value must be spelled exactly
    // like them, case included.
    for (const auto speaker : {Profile::SpeakerType::Hakuren, Profile::SpeakerType::Neyumi, Profile::SpeakerType::Random})
        if (Profile::SpeakerName(speaker) == name) return speaker;
    return std::nullopt;
}

std::optional<Profile::ArticleType> ArticleNamed(const std::string& name) {
    // Exact spelling again; any other text, the empty one included, gives no value and ends the
    // first-start step in ApplyActiveValues.
    if (name == "WithArticle") return Profile::ArticleType::WithArticle;
    if (name == "TrimArticle") return Profile::ArticleType::TrimArticle;
    return std::nullopt;
}

// The result is compared with Clock::LocalTicks() elsewhere, so gates and cache times must all be
// made on this clock.
std::int64_t MinutesFromNow(int minutes) { return Clock::LocalTicks() + minutes * ticks::PerMinute; }

} // namespace

InternetManager& InternetManager::AddTo(Scene& scene) {
    return SceneObject::CreateRoot(scene, "InternetManager").AddComponent<InternetManager>();
}

void InternetManager::Awake() {
    Singleton::Awake();
    // A second hub must not go on, or it would fill the entries again for an object that is not
    // the one in use.
    if (IsDuplicate()) return;
    // The level map and the menus reach the hub through their neighbour entries.
    Neighbours::InternetManagerRegisteUser = [](std::function<void()> callback) {
        // The entries outlive the hub, so they look up the instance at each call instead of
        // capturing this. Without a hub the request is dropped and the callback does not run.
        if (instance) instance->RegisteUser(std::move(callback));
    };
    Neighbours::InternetManagerShareAppInAdroid = [] {
        if (instance) instance->ShareAppInAdroid();
    };
    Neighbours::InternetManagerUserTopList = [](ProfileEnums::SkillType skill, int id,
                                                Neighbours::UserTopCallback callback, int amount) {
        // Here a missing hub still answers with an empty list, so the caller is not left waiting
        // for its leaderboard.
        if (instance) instance->UserTopList(skill, id, std::move(callback), amount);
        else if (callback) callback(id, {});
    };
    Neighbours::InternetManagerExpireUserTopList = [](ProfileEnums::SkillType skill, int id) {
        if (instance) instance->ExpireUserTopList(skill, id);
    };
}

void InternetManager::Start() {
    if (IsDuplicate()) return;
    // Only empty pointers are filled, so a service assigned before Start stays in use. All four
    // must be set before the task and PrepareFirebase below, which use them without a test.
    if (!app) app = &UniversalAnalytics::UniversalFirebaseApp::instance();
    if (!analytics) analytics = &UniversalAnalytics::UniversalFirebaseAnalytics::instance();
    if (!remoteConfig) remoteConfig = &UniversalAnalytics::UniversalFirebaseRemoteConfig::instance();
    if (!installations) installations = &UniversalAnalytics::UniversalFirebaseInstallations::instance();
    StartTask(ReportUserActive());
    // Set before PrepareFirebase, where the flag decides on the logging, the fetch settings and
    // the age a fetched config may have.
    isDebugBuild = Build::IsDebug();
    PrepareFirebase();
}

void InternetManager::PrepareFirebase() {
    app->CheckAndFixDependenciesAsync([self = Ref<InternetManager>(this)] {
        // The check may end after the hub is gone; the Ref then tests false and nothing more is
        // started.
        if (!self) return;
        self->analytics->SetAnalyticsCollectionEnabled(true);
        self->analytics->SetSessionTimeoutDuration(30min);
        if (self->isDebugBuild) Log::Debug("InternetManager:PrepareFirebase() - analytics is ready.");
        // The callback also runs when the check did not make Firebase ready, so readiness is asked
        // again before an event is sent.
        if (self->app->isReady()) self->analytics->LogEvent("android_sdk_" + std::to_string(self->sdkVersion), {});
        // Defaults go in before the fetch, so that a key the service does not send still has a
        // value.
        self->PrepareRemoteConfig();
        self->FetchRemoteConfig(false);
    });
}

void InternetManager::PrepareRemoteConfig() {
    Json::Value defaults = RemoteConfigDefaults::Table();
    // Blank in the table: the advertising service names its current unit.
    defaults[AdSystem::AdManager::DoubleRewardCoinKey] = AdSystem::AdManager::DoubleRewardCoin();
    defaults[AdSystem::AdManager::DoubleRewardEnergyKey] = AdSystem::AdManager::DoubleRewardEnergy();
    remoteConfig->SetDefaultsAsync(defaults, {});
    // The rest is for debug builds: no minimum interval between fetches, so that a changed remote
    // value shows at once, and the installation token kept in fbInstanceToken.
    if (!isDebugBuild) return;
    remoteConfig->SetConfigSettingsAsync({.FetchTimeoutInMilliseconds = 0, .MinimumFetchInternalInMilliseconds = 0}, {});
    installations->GetTokenAsync(false, [self = Ref<InternetManager>(this)](const std::string& token) {
        if (self) self->fbInstanceToken = token;
    });
}

void InternetManager::FetchRemoteConfig(bool staleConfig) {
    if (!app->isReady()) return;
    // A fetched config younger than this is used again without asking the service. A release build
    // called with false accepts one up to an hour old; a stale config or a debug build always
    // fetches anew.
    const std::chrono::milliseconds expiration = staleConfig || isDebugBuild ? 0ms : std::chrono::milliseconds(1h);
    remoteConfig->FetchAsync(expiration, [self = Ref<InternetManager>(this)] {
        if (self) self->ApplyFetchedValues();
    });
}

void InternetManager::ApplyFetchedValues() {
    if (isDebugBuild) Log::Debug("InternetManager:FetchRemoteConfig() - remote config was fetched.");
    // The learner's values wait for the activation: read before it, a first
    // start would always get the built-in ones, since the fetched values only
    // become current once activated.
    remoteConfig->ActivateAsync([self = Ref<InternetManager>(this)](bool) {
        // The activation's flag is ignored: whatever it says, the values current at this point are
        // applied.
        if (!self) return;
        if (self->isDebugBuild) {
            Log::Debug("InternetManager:FetchRemoteConfig() - remote config was ativated.");
            Log::Debug("InternetManager:FetchRemoteConfig() - interstitial_act = '" +
                       self->remoteConfig->GetValue("interstitial_act").StringValue() + "'.");
        }
        // Reached after every completed fetch, so what it does must bear repetition.
        self->ApplyActiveValues();
    });
}

void InternetManager::ApplyActiveValues() {
    Profile& profile = Profile::instance();
    const auto text = [this](const char* key) { return remoteConfig->GetValue(key).StringValue(); };
    // A learner an import or a restore brought keeps its own values, however late the activation comes.
    if (profile.isFirstTimeStart && !profile.replacedThisRun) {
        // A value that does not read ends the step there: what follows stays for the next fetch.
        const std::optional<int> coin = WholeNumber(text("initial_coin"));
        // Returns from the whole method, so the locks further down wait too. With a coin value of
        // "100" and an energy value of "x", the coins become 100, while energy, offline time,
        // speaker, article and locks keep what they had.
        if (!coin) return;
        profile.coin = *coin;
        const std::optional<int> energy = WholeNumber(text("initial_energy"));
        if (!energy) return;
        profile.energy = *energy;
        const std::optional<int> offlineTime = WholeNumber(text("initial_offline_time"));
        if (!offlineTime) return;
        profile.offlineRunTime = *offlineTime;
        const std::optional<Profile::SpeakerType> speaker = SpeakerNamed(text("initial_speaker"));
        if (!speaker) return;
        profile.speaker = *speaker;
        const std::optional<Profile::ArticleType> article = ArticleNamed(text("initial_wordArticle"));
        if (!article) return;
        profile.wordArticle = *article;
        if (isDebugBuild) Log::Debug("InternetManager:FetchRemoteConfig() - initial values have been set.");
    }
    // The remote values are long integers cut down to int, and they count minutes.
    const auto minutes = [this](const char* key) { return static_cast<int>(remoteConfig->GetValue(key).LongValue()); };
    // Each lock is started only while its own check says there is none, so a later fetch does not
    // move one that the profile already has.
    if (!profile.IsCrossPromoInit()) profile.LockCrossPromo(minutes("cross_promo_time"));
    if (!profile.IsTovrikPromoInit()) profile.LockTovrikPromo(minutes("tovrik_promo_time"));
    if (!profile.IsNotificationPermissionInit())
        profile.LockNotificationPermission(minutes("notification_permission_time"));
}

Task InternetManager::ReportUserActive() {
    for (;;) {
        // Asked in every round: while Firebase is not ready the event is skipped but the loop goes
        // on, so reporting begins by itself later. The event carries the same constant as the wait
        // below, and the two must stay equal for "sec" to be true.
        if (app->isReady()) analytics->LogEvent("user_active", {{"sec", std::to_string(ActivityReportSeconds)}});
        // Hands control back to the engine; without it the endless loop would never let a frame
        // finish.
        co_await Wait::Seconds(ActivityReportSeconds);
    }
}

void InternetManager::WebRequest(const HttpFields& fields, std::function<void(const std::string&)> callback) {
    // The hub is the request's owner, so no reply arrives once it is gone. That is why the
    // callbacks passed in below may capture a bare this.
    HttpClient::Get().PostForm(HttpClient::Join(AccountService::ServiceUrl(), ServicesPath), fields,
                               Ref<Object>(this), [callback = std::move(callback)](const HttpResponse& response) {
                                   // The body is passed on even when empty. Parsed into a result,
                                   // an empty body leaves a status other than "ok", which the
                                   // callers treat as a failure.
                                   if (callback) callback(response.body);
                               });
}

void InternetManager::RegisteUser(std::function<void()> callback) {
    // An existing account, no connection or a closed gate each end the call quietly, and the
    // callback is not run.
    if (!Profile::instance().user.empty() || Profile::IsOffline() || registerUserGateTime > Clock::LocalTicks()) return;
    // Closed before the request goes out, so a second call in the meantime does not register
    // another account.
    registerUserGateTime = MinutesFromNow(RegisterUserInterval);
    AccountService::Register(Ref<Object>(this), [this, callback = std::move(callback)](const RegisterResult& result) {
        // Started again from the reply, so after a slow failure the full interval still lies
        // between the answer and the next attempt. After a success the account itself stops
        // further calls.
        registerUserGateTime = MinutesFromNow(RegisterUserInterval);
        Profile& profile = Profile::instance();
        // A restore or an import may have set an account while the request was out: it stays.
        if (result.status != RegisterResult::ResultType::OkRegistered || !profile.user.empty()) return;
        profile.user = result.user;
        profile.pass = result.pass;
        // Name and password are stored before the callback runs, so whatever it starts already
        // finds a saved account. The callback runs only on this path.
        profile.Save();
        if (callback) callback();
    });
}

void InternetManager::ShareAppInAdroid() {
    const std::string title = LocalizationManager::GetTranslation(Constants::TranslationKey::MainShareTitle());
    const std::string message = LocalizationManager::GetTranslation(Constants::TranslationKey::MainShareMessage());
    // Title and message become two lines of one text, which replaces what the clipboard held.
    Clipboard::SetText(title + "\n" + message);
    if (isDebugBuild) Log::Debug("InternetManager:ShareAppInAdroid() - the share text was copied to the clipboard");
}

void InternetManager::OpenRateUrl() { HelperFunctions::OpenURL(rateUrl); }

void InternetManager::UserTopList(ProfileEnums::SkillType skill, int id, UserTopCallback callback, int) {
    Profile& profile = Profile::instance();
    // The service needs an account, so without one, or offline, the answer is an empty list given
    // before this call returns.
    if (Profile::IsOffline() || profile.user.empty()) return callback(id, {});
    const std::int64_t now = Clock::LocalTicks();
    // An entry belongs to a skill and an id together, as the same lesson id can have a list for
    // each skill.
    const auto cached = std::find_if(cachedUserTopLists.begin(), cachedUserTopLists.end(),
                                     [&](const CachedUserTopList& entry) { return entry.skill == skill && entry.id == id; });
    if (cached != cachedUserTopLists.end()) {
        // Comes before the gate test, so a list that is still fresh is shown even while another
        // request holds the gate closed.
        if (cached->expire > now) return callback(id, cached->list);
        // An expired list goes now; the request below adds a new one if it succeeds.
        cachedUserTopLists.erase(cached);
    }
    // One gate serves all leaderboards: while a request for one is out, or for a while after one
    // failed, a different one gets an empty list.
    if (userTopListGateTime > now) return callback(id, {});
    // What goes now is what the service will have counted: points earned while
    // the request is out stay for the next one.
    std::vector<ExpPointsType> sent = profile.expPoints.list;
    // The request does two jobs: it delivers the experience points collected so far and asks for
    // the list that takes them into account.
    const HttpFields fields{{"op", "usertoplist"},
                            {"u", profile.user},
                            {"p", profile.pass},
                            {"skill", std::to_string(static_cast<int>(skill))},
                            {"id", std::to_string(id)},
                            {"data", Json::Write(profile.expPoints, false)},
                            {"int64", "true"}};
    // Closed before the post. A good reply opens it at once, while a failed one leaves it to run
    // out, which spaces out the retries.
    userTopListGateTime = MinutesFromNow(UserTopListGateInterval);
    WebRequest(fields, [this, skill, id, sent = std::move(sent), callback = std::move(callback)](const std::string& body) {
        UserTopListResult result = SaveManager::ResultFromJson<UserTopListResult>(body);
        // The points are not subtracted on a failure, so they go out again with the next request.
        if (result.status != "ok") return callback(id, {});
        Profile& profile = Profile::instance();
        // Only what was sent is taken off, not all there is: with 30 points sent and 10 more
        // earned for the same entry meanwhile, 10 remain.
        profile.SubtractExpPoints(sent);
        profile.Save();
        // The cache takes a copy, because the callback gets the list itself by move two lines
        // further down.
        cachedUserTopLists.push_back({skill, id, MinutesFromNow(UserTopListCacheTime), result.list});
        // The smallest possible time lies before any clock reading, so the next leaderboard can be
        // asked for immediately.
        userTopListGateTime = std::numeric_limits<std::int64_t>::min();
        callback(id, std::move(result.list));
    });
}

void InternetManager::ExpireUserTopList(ProfileEnums::SkillType skill, int id) {
    const auto cached = std::find_if(cachedUserTopLists.begin(), cachedUserTopLists.end(),
                                     [&](const CachedUserTopList& entry) { return entry.skill == skill && entry.id == id; });
    // Makes the next UserTopList for this skill and id go past the cache to the service, provided
    // the gate is open. If nothing is cached, nothing happens.
    if (cached != cachedUserTopLists.end()) cachedUserTopLists.erase(cached);
}

void InternetManager::SendUserMessage(const std::string& subject, const std::string& message,
                                      std::function<void(bool)> callback) {
    // Offline, the callback runs before this method returns; otherwise it runs later, with the
    // reply. Callers must cope with both.
    if (Profile::IsOffline()) return callback(false);
    WebRequest({{"op", "message"}, {"subject", subject}, {"message", message}},
               [callback = std::move(callback)](const std::string& body) {
                   callback(SaveManager::ResultFromJson<SendMessageResult>(body).status == "ok");
               });
}

void InternetManager::ExportProfile(std::function<void(std::optional<std::string>)> callback) {
    const Profile& profile = Profile::instance();
    // The profile is turned into text during the call, so changes made while the request is out
    // are not part of the export.
    const HttpFields fields{{"op", "exportprofile"},
                            {"u", profile.user},
                            {"p", profile.pass},
                            {"profile", Json::Write(profile.ExportPorofile(), false)}};
    WebRequest(fields, [this, callback = std::move(callback)](const std::string& body) {
        ExportPorfileResult result = SaveManager::ResultFromJson<ExportPorfileResult>(body);
        // Every failure, a lost connection included, reaches the caller as an empty optional, so a
        // value always stands for a PIN the service has confirmed.
        if (result.status != "ok") {
            if (isDebugBuild) Log::Debug("InternetManager:ExportProfile() - ERROR: Cannot export profile");
            return callback(std::nullopt);
        }
        if (isDebugBuild) Log::Debug("InternetManager:ExportProfile() - SUCCESS: Profile exported");
        callback(std::move(result.pin));
    });
}

void InternetManager::ImportProfile(const std::string& pin,
                                    std::function<void(ProfileImportResult, std::string)> callback) {
    const Profile& profile = Profile::instance();
    // The learner's own account signs the request; the PIN alone selects which stored envelope
    // comes back.
    const HttpFields fields{{"op", "importprofile"}, {"u", profile.user}, {"p", profile.pass}, {"pin", pin}};
    WebRequest(fields, [this, callback = std::move(callback)](const std::string& body) {
        const auto debug = [this](const char* line) {
            if (isDebugBuild) Log::Debug(std::string("InternetManager:ImportProfile() - ") + line);
        };
        const ImportPorfileResult result = SaveManager::ResultFromJson<ImportPorfileResult>(body);
        // From here to the import, each test returns with its own result and leaves the profile
        // untouched, so a refused import changes nothing.
        if (result.status == "er1") {
            debug("ERROR: User authentication failed");
            return callback(ProfileImportResult::ErAuth, "");
        }
        if (result.status == "er2") {
            debug("ERROR: Wrong or expired PIN");
            return callback(ProfileImportResult::ErWrongPin, "");
        }
        // Catches all that is left, including the empty status of a failed transfer.
        if (result.status != "ok") return callback(ProfileImportResult::ErUnknown, "");
        ExportPorfileEnvelope envelope;
        // The envelope arrives as JSON text inside the JSON reply, so it takes a second parse,
        // with its own error when it is empty or malformed.
        if (result.profile.empty() || !Json::Read(result.profile, envelope)) {
            debug("ERROR: Cannot decode JSON reply");
            return callback(ProfileImportResult::ErDecode, "");
        }
        // The versions must be equal, not just close: an envelope from "1.2" is refused by "1.3",
        // and equally the other way round. The envelope's version goes to the callback, so the
        // caller can name it.
        if (envelope.appVersion != Build::Version()) {
            debug("ERROR: Profile form different version");
            return callback(ProfileImportResult::ErVersion, envelope.appVersion);
        }
        // The profile is fetched anew, as the reference taken above is read-only and belongs to
        // the call that sent the request. The callback follows the import and so sees the new
        // data.
        Profile::instance().ImportPorofile(envelope);
        debug("SUCCESS: Profile imported");
        callback(ProfileImportResult::Imported, "");
    });
}

} // namespace tg
