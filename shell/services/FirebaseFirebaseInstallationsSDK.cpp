#include "shell/services/FirebaseFirebaseInstallationsSDK.h"

#include "platform/services/ServiceHost.h"

namespace tg::UniversalAnalytics {

// The local id never expires, so a forced refresh has nothing to renew.
void FirebaseFirebaseInstallationsSDK::GetTokenAsync(bool /*forceRefresh*/,
                                                     std::function<void(const std::string&)> complete) {
    ServiceHost::Get().Installation().GetId(
        [complete = std::move(complete)](RequestStatus status, const std::string& token) {
            if (status == RequestStatus::Completed && complete) complete(token);
        });
}

} // namespace tg::UniversalAnalytics
