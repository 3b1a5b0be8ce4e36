#pragma once

#include "shell/services/IFirebaseRemoteConfig.h"

namespace tg::UniversalAnalytics {

// Over the platform's RemoteConfigService. The two flags are set by the first
// successful fetch and activation and never cleared.
class FirebaseRemoteConfigSDK final : public IFirebaseRemoteConfig {
public:
    ConfigValue GetValue(std::string_view key) const override;
    void SetDefaultsAsync(const Json::Value& defaults, std::function<void()> complete) override;
    void SetConfigSettingsAsync(ConfigSettings settings, std::function<void()> complete) override;
    void FetchAsync(std::chrono::milliseconds cacheExpiration, std::function<void()> complete) override;
    void ActivateAsync(std::function<void(bool)> complete) override;
    bool IsFetchComplete() const override { return _isFetchComplete; }
    bool IsActivateComplete() const override { return _isActivateComplete; }

private:
    bool _isActivateComplete = false;
    bool _isFetchComplete = false;
};

} // namespace tg::UniversalAnalytics
