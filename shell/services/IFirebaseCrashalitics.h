#pragma once

#include <exception>
#include <string_view>

namespace tg::UniversalAnalytics {

class IFirebaseCrashalitics {
public:
    virtual ~IFirebaseCrashalitics() = default;
    // Records a caught error as a non-fatal report.
    virtual void LogException(std::exception_ptr exception) = 0;
    // Attaches a key to later reports.
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetUserId(std::string_view identifier) = 0;
    // Adds a line to the report log.
    virtual void Log(std::string_view message) = 0;
};

} // namespace tg::UniversalAnalytics
