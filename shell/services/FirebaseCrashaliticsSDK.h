#pragma once

#include "shell/services/IFirebaseCrashalitics.h"

namespace tg::UniversalAnalytics {

// Direct forwards to the platform's CrashReportService.
class FirebaseCrashaliticsSDK final : public IFirebaseCrashalitics {
public:
    void LogException(std::exception_ptr exception) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view identifier) override;
    void Log(std::string_view message) override;
};

} // namespace tg::UniversalAnalytics
