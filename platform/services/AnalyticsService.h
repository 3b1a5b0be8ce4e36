#pragma once

#include "platform/services/JsonLinesFile.h"

#include <chrono>
#include <span>
#include <string_view>

namespace tg {

class ServiceHost;

struct EventParameter {
    std::string_view name;
    std::string_view value;
};

// Analytics of the local service: events, user properties and the user id go
// as JSON lines to "analytics.jsonl" in the data folder, and so do the
// collection and session settings. Before the service has started, and while
// collection is off, events and user data are dropped.
class AnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit AnalyticsService(const ServiceHost& host) : host_(host) {}

    // {"kind":"event","name":...,"parameters":{name: value, ...}} in the given order.
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters);
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetUserId(std::string_view id);
    void SetCollectionEnabled(bool enabled);
    // The inactivity after which a new visit starts.
    void SetSessionTimeout(std::chrono::milliseconds timeout);

private:
    bool Collecting() const;

    const ServiceHost& host_;
    JsonLinesFile file_{FileName};
    bool collecting_ = true;
};

} // namespace tg
