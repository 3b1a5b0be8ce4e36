#include "shell/services/FirebaseRemoteConfigSDK.h"

#include "platform/services/ServiceHost.h"

namespace tg::UniversalAnalytics {
namespace {
RemoteConfigService& Service() { return ServiceHost::Get().RemoteConfig(); }

// The continuation of a request without a result: only on success.
std::function<void(RequestStatus)> OnSuccess(std::function<void()> complete) {
    return [complete = std::move(complete)](RequestStatus status) {
        if (status == RequestStatus::Completed && complete) complete();
    };
}
} // namespace

ConfigValue FirebaseRemoteConfigSDK::GetValue(std::string_view key) const {
    return ConfigValue{std::string(key), Service().Value(key)};
}

void FirebaseRemoteConfigSDK::SetDefaultsAsync(const Json::Value& defaults, std::function<void()> complete) {
    Service().SetDefaults(defaults, OnSuccess(std::move(complete)));
}

void FirebaseRemoteConfigSDK::SetConfigSettingsAsync(ConfigSettings settings, std::function<void()> complete) {
    Service().SetSettings({settings.FetchTimeoutInMilliseconds, settings.MinimumFetchInternalInMilliseconds},
                          OnSuccess(std::move(complete)));
}

void FirebaseRemoteConfigSDK::FetchAsync(std::chrono::milliseconds cacheExpiration, std::function<void()> complete) {
    Service().Fetch(cacheExpiration, OnSuccess([this, complete = std::move(complete)] {
                        _isFetchComplete = true;
                        if (complete) complete();
                    }));
}

void FirebaseRemoteConfigSDK::ActivateAsync(std::function<void(bool)> complete) {
    Service().Activate([this, complete = std::move(complete)](RequestStatus status, bool activated) {
        if (status != RequestStatus::Completed) return;
        _isActivateComplete = true;
        if (complete) complete(activated);
    });
}

} // namespace tg::UniversalAnalytics
