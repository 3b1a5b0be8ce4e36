#pragma once

#include "platform/core/Json.h"
#include "platform/services/ServiceStatus.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

class ServiceHost;

struct FetchSettings {
    std::uint64_t fetchTimeoutMilliseconds = 60'000;
    std::uint64_t minimumFetchIntervalMilliseconds = 12 * 3'600'000;
};

// Remote configuration of the local service. Values are texts: the registered
// defaults, overlaid by the activated fetch. A fetch reads "remote_config.json"
// of the data folder (an object of key to text, number or Boolean); without the
// file it fetches no values. Requests complete on the next frame; they fault
// before the service has started, and a fetch faults on a malformed file.
class RemoteConfigService {
public:
    static constexpr const char* FileName = "remote_config.json";
    using Texts = std::map<std::string, std::string, std::less<>>;

    explicit RemoteConfigService(const ServiceHost& host) : host_(host) {}

    // The text the service keeps for a value: strings as they are, Booleans
    // "true" or "false", numbers in their shortest decimal form; nothing for
    // other JSON types.
    static std::optional<std::string> Text(const Json::Value& value);
    // The object's entries as texts; entries of other types are skipped with a
    // warning naming the caller ("Class:Method()").
    static Texts ToTexts(const Json::Value& object, std::string_view caller);

    // Replaces the defaults at once when started; done reports on the next frame.
    void SetDefaults(const Json::Value& defaults, std::function<void(RequestStatus)> done);
    void SetSettings(FetchSettings settings, std::function<void(RequestStatus)> done);
    const FetchSettings& Settings() const { return settings_; }
    // Keeps the last fetch when it is younger than cacheExpiration.
    void Fetch(std::chrono::milliseconds cacheExpiration, std::function<void(RequestStatus)> done);
    // Makes the last fetch current; activated tells whether that changed any value.
    void Activate(std::function<void(RequestStatus, bool activated)> done);

    // The activated value, else the default, else the empty text.
    std::string Value(std::string_view key) const;

private:
    RequestStatus ReadFetch();

    const ServiceHost& host_;
    Texts defaults_;
    Texts active_;
    std::optional<Texts> fetched_; // fetched and not yet activated
    std::optional<std::int64_t> fetchTicks_;
    FetchSettings settings_;
};

} // namespace tg
