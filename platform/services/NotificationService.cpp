#include "platform/services/NotificationService.h"

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/StoredFile.h"
#include "platform/services/MainThreadQueue.h"

#include <array>
#include <cstdlib>
#include <memory>

namespace tg {
namespace {

using Permission = NotificationService::Permission;

constexpr std::array<std::pair<Permission, std::string_view>, 6> PermissionNames{{
    {Permission::NotRequested, "not_requested"},
    {Permission::Allowed, "allowed"},
    {Permission::Denied, "denied"},
    {Permission::DeniedForever, "denied_forever"},
    {Permission::RequestPending, "request_pending"},
    {Permission::Blocked, "blocked"},
}};

Permission ConfiguredPermission() {
    const char* setting = std::getenv("TANGOCHO_NOTIFICATION_PERMISSION");
    if (!setting || !*setting) return Permission::Allowed;
    for (const auto& [permission, name] : PermissionNames)
        if (name == setting && permission != Permission::RequestPending) return permission;
    Log::Warning(std::string("NotificationService: unknown TANGOCHO_NOTIFICATION_PERMISSION '") + setting +
                 "'; notifications are allowed");
    return Permission::Allowed;
}

std::unique_ptr<NotificationService>& Current() {
    static std::unique_ptr<NotificationService> service;
    return service;
}

} // namespace

std::string_view NotificationService::PermissionName(Permission permission) {
    for (const auto& [p, name] : PermissionNames)
        if (p == permission) return name;
    return "allowed";
}

NotificationService::NotificationService() : permission_(ConfiguredPermission()) {}

NotificationService& NotificationService::Get() {
    if (!Current()) Current().reset(new NotificationService());
    return *Current();
}

void NotificationService::Reset() {
    const unsigned generation = Current() ? Current()->generation_ + 1 : 0;
    Current().reset(new NotificationService());
    Current()->generation_ = generation;
}

NotificationService::Batch::~Batch() {
    if (--service_.batches_ == 0 && service_.dirty_) service_.Write();
}

void NotificationService::RegisterChannel(Channel channel) {
    for (Channel& kept : channels_)
        if (kept.id == channel.id) {
            kept = std::move(channel);
            return Changed();
        }
    channels_.push_back(std::move(channel));
    Changed();
}

void NotificationService::SetPermission(Permission permission) {
    permission_ = permission;
    Changed();
}

void NotificationService::RequestPermission() {
    if (permission_ == Permission::RequestPending) return;
    const Permission answer = permission_ == Permission::NotRequested ? Permission::Allowed : permission_;
    permission_ = Permission::RequestPending;
    Changed();
    const unsigned generation = generation_;
    MainThreadQueue::Get().Post([generation, answer] {
        NotificationService& service = Get();
        if (service.generation_ == generation && service.permission_ == Permission::RequestPending)
            service.SetPermission(answer);
    });
}

void NotificationService::OpenSettings() {
    ++settingsOpenings_;
    Log::Info("NotificationService: the application's notification settings would open here");
    Changed();
}

int NotificationService::Send(Notification notification) {
    notification.id = nextId_++;
    const int id = notification.id;
    scheduled_.push_back(std::move(notification));
    Changed();
    return id;
}

void NotificationService::CancelAll() {
    if (scheduled_.empty()) return;
    scheduled_.clear();
    Changed();
}

void NotificationService::SetOpenedBy(std::string_view intentData) {
    const std::optional<std::string> kept = StoredFile::Read(DataFolder::File(FileName));
    opened_ = Opened{IdIn(kept.value_or(""), intentData), std::string(intentData)};
}

int NotificationService::IdIn(std::string_view fileText, std::string_view intentData) {
    const Json::Value file = Json::Value::parse(fileText, nullptr, false);
    if (!file.is_object()) return 1;
    const auto found = file.find("scheduled");
    if (found == file.end() || !found->is_array()) return 1;
    for (const Json::Value& item : *found) {
        if (!item.is_object()) continue;
        const auto data = item.find("intentData"), id = item.find("id");
        if (data == item.end() || id == item.end() || !data->is_string() || *data != intentData) continue;
        if (id->is_number_integer() && id->get<std::int64_t>() > 0 && id->get<std::int64_t>() <= INT32_MAX)
            return static_cast<int>(id->get<std::int64_t>());
    }
    return 1;
}

void NotificationService::Changed() {
    dirty_ = true;
    if (batches_ == 0) Write();
}

void NotificationService::Write() {
    dirty_ = false;
    Json::Value file = Json::Value::object();
    file["permission"] = PermissionName(permission_);
    file["settingsOpenings"] = settingsOpenings_;
    Json::Value& channels = file["channels"] = Json::Value::array();
    for (const Channel& c : channels_)
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"description", c.description},
                            {"importance", c.importance},
                            {"showBadge", c.showBadge},
                            {"lockScreenVisibility", c.lockScreenVisibility}});
    Json::Value& scheduled = file["scheduled"] = Json::Value::array();
    for (const Notification& n : scheduled_) {
        Json::Value item = {{"id", n.id},
                            {"channel", n.channel},
                            {"title", n.title},
                            {"text", n.text},
                            {"smallIcon", n.smallIcon},
                            {"largeIcon", n.largeIcon},
                            {"style", n.style},
                            {"intentData", n.intentData},
                            {"fireTime", Format::Date(n.fireTime, "yyyy-MM-ddTHH:mm:ss")},
                            {"fireTimeUnix", Clock::LocalToUnixSeconds(n.fireTime)}};
        item["repeatSeconds"] = n.repeatSeconds ? Json::Value(*n.repeatSeconds) : Json::Value(nullptr);
        scheduled.push_back(std::move(item));
    }
    const StoredFile::Outcome outcome = StoredFile::Write(DataFolder::File(FileName), file.dump(2) + "\n");
    if (!outcome.Ok()) Log::Warning("NotificationService: cannot write " + std::string(FileName) + ": " + outcome.Reason());
}

} // namespace tg
