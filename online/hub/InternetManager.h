#pragma once

#include "data/ExpPointsType.h"
#include "data/ProfileEnums.h"
#include "online/hub/CachedUserTopList.h"
#include "platform/engine/Task.h"
#include "platform/net/HttpClient.h"
#include "shell/frame/Singleton.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tg {

class Scene;

namespace UniversalAnalytics {
class IFirebaseAnalytics;
class IFirebaseApp;
class IFirebaseInstallations;
class IFirebaseRemoteConfig;
} // namespace UniversalAnalytics

// The online-services hub, kept across scenes: it starts the analytics and
// remote-configuration service (defaults, fetch, a new learner's initial
// values, the prompt gates), reports activity every 10 seconds, carries the
// transport of "/misc/tovrik/action", gives the learner an account id and
// shares the application. Replies are bound to the hub and dropped once it is gone.
class InternetManager : public Singleton<InternetManager> {
public:
    static constexpr const char* ServicesPath = "/misc/tovrik/action";
    static constexpr int UserTopListCacheTime = 10; // minutes
    static constexpr int RegisterUserInterval = 3;  // minutes
    static constexpr int ActivityReportSeconds = 10;
    static constexpr int UserTopListGateInterval = 3; // minutes

    enum class ProfileImportResult { Imported = 0, ErUnknown = 1, ErVersion = 2, ErDecode = 3, ErWrongPin = 4, ErAuth = 5 };
    using UserTopCallback = std::function<void(int id, std::vector<UserTop> list)>;

    // This application's store page, opened by OpenRateUrl; from the deployment configuration.
    static inline std::string rateUrl;

    // The services it talks to; the process-wide ones unless a test sets its own before Start.
    UniversalAnalytics::IFirebaseApp* app = nullptr;
    UniversalAnalytics::IFirebaseAnalytics* analytics = nullptr;
    UniversalAnalytics::IFirebaseRemoteConfig* remoteConfig = nullptr;
    UniversalAnalytics::IFirebaseInstallations* installations = nullptr;

    bool isDebugBuild = false;
    int sdkVersion = 0; // the platform's API level; 0 on a desktop
    std::string fbInstanceToken;
    // Local ticks before which RegisteUser sends nothing; open at start.
    std::int64_t registerUserGateTime = std::numeric_limits<std::int64_t>::min();
    // One gate for every leaderboard: closed while a request is out and for 3 minutes after a failed one.
    std::int64_t userTopListGateTime = std::numeric_limits<std::int64_t>::min();
    std::vector<CachedUserTopList> cachedUserTopLists; // in the order they came

    InternetManager() { isPersistant = true; }

    // Makes the hub as a root of the scene; a second one leaves at once.
    static InternetManager& AddTo(Scene& scene);

    void Awake() override;
    void Start() override;

    // Checks the service's dependencies; on success enables analytics,
    // registers the defaults and fetches.
    void PrepareFirebase();
    void PrepareRemoteConfig();
    // staleConfig: fetch past the cache.
    void FetchRemoteConfig(bool staleConfig);
    Task ReportUserActive();
    // A form post to the services endpoint; callback gets the reply text, "" for a failed transfer.
    void WebRequest(const HttpFields& fields, std::function<void(const std::string&)> callback);
    // Asks the account service for an account when the learner has none,
    // at most once every RegisterUserInterval minutes; callback runs only after success.
    void RegisteUser(std::function<void()> callback);
    // Copies the share text to the clipboard.
    void ShareAppInAdroid();
    void OpenRateUrl();

    // The leaderboard of a lesson (id) or an exam (minus its level); the same
    // request hands the learner's pending points to the service. The callback
    // runs exactly once, with the id and a list that may be empty. The service
    // decides the length; amount is the caller's wish.
    void UserTopList(ProfileEnums::SkillType skill, int id, UserTopCallback callback, int amount);
    void ExpireUserTopList(ProfileEnums::SkillType skill, int id);
    void SendUserMessage(const std::string& subject, const std::string& message, std::function<void(bool)> callback);
    // The PIN under which the service keeps this profile; none on failure.
    void ExportProfile(std::function<void(std::optional<std::string>)> callback);
    // Replaces the profile with the one kept under the PIN; the text is the
    // envelope's version for ErVersion, else "".
    void ImportProfile(const std::string& pin, std::function<void(ProfileImportResult, std::string)> callback);

private:
    void ApplyFetchedValues();
    // The first start's initial values, then the gates still at 0.
    void ApplyActiveValues();
};

} // namespace tg
