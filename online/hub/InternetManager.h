#pragma once

#include "platform/engine/Task.h"
#include "platform/net/HttpClient.h"
#include "shell/frame/Singleton.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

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
    std::int64_t userTopListGateTime = std::numeric_limits<std::int64_t>::min();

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

private:
    void ApplyFetchedValues();
    // The first start's initial values, then the gates still at 0.
    void ApplyActiveValues();
};

} // namespace tg
