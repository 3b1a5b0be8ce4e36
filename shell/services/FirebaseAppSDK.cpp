#include "shell/services/FirebaseAppSDK.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceHost.h"

#include <string>

namespace tg::UniversalAnalytics {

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
