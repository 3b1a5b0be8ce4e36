#include "shell/services/FirebaseAnalyticsSDK.h"

#include "platform/services/ServiceHost.h"

namespace tg::UniversalAnalytics {
namespace {
AnalyticsService& Service() { return ServiceHost::Get().Analytics(); }
} // namespace

void FirebaseAnalyticsSDK::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    std::vector<EventParameter> forwarded;
    forwarded.reserve(parameters.size());
    for (const Parameter& parameter : parameters) forwarded.push_back({parameter.name, parameter.value});
    Service().LogEvent(name, forwarded);
}

void FirebaseAnalyticsSDK::SetUserId(std::string_view userId) { Service().SetUserId(userId); }

void FirebaseAnalyticsSDK::SetAnalyticsCollectionEnabled(bool enabled) { Service().SetCollectionEnabled(enabled); }

void FirebaseAnalyticsSDK::SetAllowAdPersonalizationSignals(bool enabled) {
    Service().SetUserProperty("allow_personalized_ads", enabled ? "true" : "false");
}

void FirebaseAnalyticsSDK::SetSessionTimeoutDuration(std::chrono::milliseconds timeSpan) {
    Service().SetSessionTimeout(timeSpan);
}

void FirebaseAnalyticsSDK::SetUserProperty(std::string_view name, std::string_view property) {
    Service().SetUserProperty(name, property);
}

} // namespace tg::UniversalAnalytics
