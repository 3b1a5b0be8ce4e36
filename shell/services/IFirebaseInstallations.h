#pragma once

#include <functional>
#include <string>

namespace tg::UniversalAnalytics {

class IFirebaseInstallations {
public:
    virtual ~IFirebaseInstallations() = default;
    // complete gets the installation's token, on the main thread, only on success.
    virtual void GetTokenAsync(bool forceRefresh, std::function<void(const std::string&)> complete) = 0;
};

} // namespace tg::UniversalAnalytics
