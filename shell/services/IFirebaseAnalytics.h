#pragma once

#include "shell/services/Parameter.h"

#include <chrono>
#include <string_view>
#include <vector>

namespace tg::UniversalAnalytics {

class IFirebaseAnalytics {
public:
    virtual ~IFirebaseAnalytics() = default;
    // One text parameter per element, in order; an empty list logs the bare event.
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // The user property "allow_personalized_ads", "true" or "false".
    virtual void SetAllowAdPersonalizationSignals(bool enabled) = 0;
    // The inactivity after which a new visit starts.
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds timeSpan) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view property) = 0;
};

} // namespace tg::UniversalAnalytics
