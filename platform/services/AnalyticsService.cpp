#include "platform/services/AnalyticsService.h"

#include "platform/services/ServiceHost.h"

namespace tg {

bool AnalyticsService::Collecting() const { return collecting_ && host_.Started(); }

void AnalyticsService::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    if (!Collecting()) return;
    Json::Value record = JsonLinesFile::Entry("event");
    record["name"] = name;
    Json::Value& values = record["parameters"] = Json::Value::object();
    for (const EventParameter& parameter : parameters) values[std::string(parameter.name)] = parameter.value;
    file_.Append(record);
}

void AnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    if (!Collecting()) return;
    Json::Value record = JsonLinesFile::Entry("user_property");
    record["name"] = name;
    record["value"] = value;
    file_.Append(record);
}

void AnalyticsService::SetUserId(std::string_view id) {
    if (!Collecting()) return;
    Json::Value record = JsonLinesFile::Entry("user_id");
    record["value"] = id;
    file_.Append(record);
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
    if (!host_.Started()) return;
    collecting_ = enabled;
    Json::Value record = JsonLinesFile::Entry("collection");
    record["enabled"] = enabled;
    file_.Append(record);
}

void AnalyticsService::SetSessionTimeout(std::chrono::milliseconds timeout) {
    if (!host_.Started()) return;
    Json::Value record = JsonLinesFile::Entry("session_timeout");
    record["seconds"] = std::chrono::duration<double>(timeout).count();
    file_.Append(record);
}

} // namespace tg
