#pragma once

#include "platform/core/Json.h"
#include "shell/services/ConfigSettings.h"
#include "shell/services/ConfigValue.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace tg::UniversalAnalytics {

// Every callback runs on the main thread, and only when its request succeeded;
// a failed request is silent. Callbacks may be empty.
class IFirebaseRemoteConfig {
public:
    virtual ~IFirebaseRemoteConfig() = default;
    // The activated value, else the registered default, else the empty text.
    // Does not test readiness: readers test IFirebaseApp::isReady first.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
    // defaults: an object of key to text, number or Boolean.
    virtual void SetDefaultsAsync(const Json::Value& defaults, std::function<void()> complete) = 0;
    virtual void SetConfigSettingsAsync(ConfigSettings settings, std::function<void()> complete) = 0;
    // Keeps cached values younger than cacheExpiration.
    virtual void FetchAsync(std::chrono::milliseconds cacheExpiration, std::function<void()> complete) = 0;
    // complete gets true when new values were activated.
    virtual void ActivateAsync(std::function<void(bool)> complete) = 0;
    virtual bool IsFetchComplete() const = 0;
    virtual bool IsActivateComplete() const = 0;
};

} // namespace tg::UniversalAnalytics
