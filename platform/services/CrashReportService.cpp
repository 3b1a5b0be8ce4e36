#include "platform/services/CrashReportService.h"

#include "platform/core/Failure.h"
#include "platform/services/ServiceHost.h"

namespace tg {

CrashReportService::~CrashReportService() {
    if (reporting_) Failure::SetReporter(std::move(previous_));
}

void CrashReportService::Start() {
    if (reporting_) return;
    reporting_ = true;
    // Through Get(), not this: the reporter may outlive a reset service.
    previous_ = Failure::SetReporter([](std::string_view where, std::string_view what) {
        ServiceHost::Get().CrashReport().RecordNonFatal(where, what);
    });
}

void CrashReportService::SetCustomKey(std::string_view key, std::string_view value) {
    if (!host_.Started()) return;
    keys_.insert_or_assign(std::string(key), std::string(value));
    Json::Value record = JsonLinesFile::Entry("custom_key");
    record["key"] = key;
    record["value"] = value;
    file_.Append(record);
}

void CrashReportService::SetUserId(std::string_view id) {
    if (!host_.Started()) return;
    userId_ = id;
    Json::Value record = JsonLinesFile::Entry("user_id");
    record["value"] = id;
    file_.Append(record);
}

void CrashReportService::Log(std::string_view message) {
    if (!host_.Started()) return;
    Json::Value record = JsonLinesFile::Entry("log");
    record["message"] = message;
    file_.Append(record);
}

void CrashReportService::RecordNonFatal(std::string_view where, std::string_view what) {
    if (!host_.Started()) return;
    Json::Value record = JsonLinesFile::Entry("non_fatal");
    record["where"] = where;
    record["what"] = what;
    record["user_id"] = userId_;
    record["keys"] = Json::Value::object();
    for (const auto& [key, value] : keys_) record["keys"][key] = value;
    file_.Append(record);
}

void CrashReportService::RecordException(std::string_view where, std::exception_ptr error) {
    RecordNonFatal(where, Failure::Describe(error));
}

} // namespace tg
