#include "platform/services/RemoteConfigService.h"

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ServiceHost.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace tg {

std::optional<std::string> RemoteConfigService::Text(const Json::Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number_float()) {
        char buffer[32];
        char* end = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>()).ptr;
        return std::string(buffer, end);
    }
    return std::nullopt;
}

RemoteConfigService::Texts RemoteConfigService::ToTexts(const Json::Value& object, std::string_view caller) {
    Texts texts;
    for (const auto& [key, value] : object.items()) {
        if (auto text = Text(value))
            texts.insert_or_assign(key, std::move(*text));
        else
            Log::Warning(std::string(caller) + " key '" + key + "' has no text, number or Boolean value; skipped");
    }
    return texts;
}

void RemoteConfigService::SetDefaults(const Json::Value& defaults, std::function<void(RequestStatus)> done) {
    const bool ok = host_.Started() && defaults.is_object();
    if (ok) defaults_ = ToTexts(defaults, "RemoteConfigService:SetDefaults()");
    MainThreadQueue::Get().Post([ok, done = std::move(done)] {
        if (done) done(ok ? RequestStatus::Completed : RequestStatus::Faulted);
    });
}

void RemoteConfigService::SetSettings(FetchSettings settings, std::function<void(RequestStatus)> done) {
    MainThreadQueue::Get().Post([this, settings, done = std::move(done)] {
        if (host_.Started()) settings_ = settings;
        if (done) done(host_.Started() ? RequestStatus::Completed : RequestStatus::Faulted);
    });
}

void RemoteConfigService::Fetch(std::chrono::milliseconds cacheExpiration, std::function<void(RequestStatus)> done) {
    MainThreadQueue::Get().Post([this, cacheExpiration, done = std::move(done)] {
        RequestStatus status = RequestStatus::Faulted;
        if (host_.Started()) {
            const std::int64_t now = Clock::UtcTicks();
            const bool cached = fetchTicks_ && now - *fetchTicks_ < cacheExpiration.count() * ticks::PerMillisecond;
            status = cached ? RequestStatus::Completed : ReadFetch();
        }
        if (done) done(status);
    });
}

RequestStatus RemoteConfigService::ReadFetch() {
    const auto file = DataFolder::File(FileName);
    Texts values;
    if (std::ifstream in{file, std::ios::binary}) {
        std::ostringstream text;
        text << in.rdbuf();
        const Json::Value json = Json::Value::parse(text.str(), nullptr, false);
        if (!json.is_object()) {
            Log::Warning("RemoteConfigService:Fetch() '" + file.string() +
                         "' is not a JSON object of values; the current values stay");
            return RequestStatus::Faulted;
        }
        values = ToTexts(json, "RemoteConfigService:Fetch()");
    }
    fetched_ = std::move(values);
    fetchTicks_ = Clock::UtcTicks();
    return RequestStatus::Completed;
}

void RemoteConfigService::Activate(std::function<void(RequestStatus, bool)> done) {
    MainThreadQueue::Get().Post([this, done = std::move(done)] {
        if (!host_.Started()) {
            if (done) done(RequestStatus::Faulted, false);
            return;
        }
        const bool activated = fetched_ && *fetched_ != active_;
        if (fetched_) active_ = std::move(*fetched_);
        fetched_.reset();
        if (done) done(RequestStatus::Completed, activated);
    });
}

std::string RemoteConfigService::Value(std::string_view key) const {
    if (const auto it = active_.find(key); it != active_.end()) return it->second;
    if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

} // namespace tg
