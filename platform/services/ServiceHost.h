#pragma once

#include "platform/services/AnalyticsService.h"
#include "platform/services/CrashReportService.h"
#include "platform/services/InstallationService.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/ServiceStatus.h"

#include <functional>
#include <optional>

namespace tg {

// The local analytics, crash-report, installation-id and remote-configuration
// service of this machine. Nothing works before its dependency check has
// succeeded: writes are dropped and requests fault. Completions come through
// MainThreadQueue, so they run on the main thread on a later frame.
class ServiceHost {
public:
    static ServiceHost& Get();
    // A fresh, unchecked service (tests); the crash reporter is uninstalled.
    // Clear the main-thread queue first: its completions point into the old one.
    static void Reset();

    ServiceHost(const ServiceHost&) = delete;
    ServiceHost& operator=(const ServiceHost&) = delete;

    // Whether the dependency check succeeds. Unless set here, the environment
    // decides: TANGOCHO_SERVICES=unavailable makes it fail.
    void SetAvailable(bool available) { available_ = available; }
    bool Available() const;

    // Reports the status on the next frame; when available, the service starts
    // first (and stays started for the run).
    void CheckDependencies(std::function<void(DependencyStatus)> done);
    bool Started() const { return started_; }

    AnalyticsService& Analytics() { return analytics_; }
    CrashReportService& CrashReport() { return crashReport_; }
    InstallationService& Installation() { return installation_; }
    RemoteConfigService& RemoteConfig() { return remoteConfig_; }

private:
    ServiceHost() = default;

    std::optional<bool> available_;
    bool started_ = false;
    AnalyticsService analytics_{*this};
    CrashReportService crashReport_{*this};
    InstallationService installation_{*this};
    RemoteConfigService remoteConfig_{*this};
};

} // namespace tg
