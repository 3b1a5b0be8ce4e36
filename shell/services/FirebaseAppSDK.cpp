#include "shell/services/FirebaseAppSDK.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceHost.h"

#include <string>

namespace tg::UniversalAnalytics {

// Only while the service it checked is up: a fresh one (each test's) is unchecked again.
bool FirebaseAppSDK::isReady() const { return _isReady && ServiceHost::Get().Started(); }

void FirebaseAppSDK::CheckAndFixDependenciesAsync(std::function<void()> complete) {
    ServiceHost::Get().CheckDependencies([this, complete = std::move(complete)](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            Log::Error("FirebaseAppSDK:CheckAndFixDependenciesAsync() - Dependencies status: " +
                       std::string(ToString(status)));
            return;
        }
        _isReady = true;
        if (complete) complete();
    });
}

} // namespace tg::UniversalAnalytics
