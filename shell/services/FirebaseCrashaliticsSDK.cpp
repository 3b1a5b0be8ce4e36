#include "shell/services/FirebaseCrashaliticsSDK.h"

#include "platform/services/ServiceHost.h"

namespace tg::UniversalAnalytics {
namespace {
CrashReportService& Service() { return ServiceHost::Get().CrashReport(); }
} // namespace

void FirebaseCrashaliticsSDK::LogException(std::exception_ptr exception) {
    Service().RecordException("FirebaseCrashaliticsSDK:LogException()", std::move(exception));
}

void FirebaseCrashaliticsSDK::SetCustomKey(std::string_view key, std::string_view value) {
    Service().SetCustomKey(key, value);
}

void FirebaseCrashaliticsSDK::SetUserId(std::string_view identifier) { Service().SetUserId(identifier); }

void FirebaseCrashaliticsSDK::Log(std::string_view message) { Service().Log(message); }

} // namespace tg::UniversalAnalytics
