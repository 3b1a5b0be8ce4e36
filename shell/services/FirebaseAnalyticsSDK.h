#pragma once

#include "shell/services/IFirebaseAnalytics.h"

namespace tg::UniversalAnalytics {

// Direct forwards to the platform's AnalyticsService.
class FirebaseAnalyticsSDK final : public IFirebaseAnalytics {
public:
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void SetUserId(std::string_view userId) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetAllowAdPersonalizationSignals(bool enabled) override;
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeSpan) override;
    void SetUserProperty(std::string_view name, std::string_view property) override;
};

} // namespace tg::UniversalAnalytics
