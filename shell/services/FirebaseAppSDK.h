#pragma once

#include "shell/services/IFirebaseApp.h"

namespace tg::UniversalAnalytics {

// Over the platform's ServiceHost. A failed check is logged and never retried.
class FirebaseAppSDK final : public IFirebaseApp {
public:
    bool isReady() const override;
    void CheckAndFixDependenciesAsync(std::function<void()> complete) override;

private:
    bool _isReady = false;
};

} // namespace tg::UniversalAnalytics
