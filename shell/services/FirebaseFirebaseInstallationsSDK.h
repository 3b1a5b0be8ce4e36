#pragma once

#include "shell/services/IFirebaseInstallations.h"

namespace tg::UniversalAnalytics {

// The token is the platform's installation id.
class FirebaseFirebaseInstallationsSDK final : public IFirebaseInstallations {
public:
    void GetTokenAsync(bool forceRefresh, std::function<void(const std::string&)> complete) override;
};

} // namespace tg::UniversalAnalytics
