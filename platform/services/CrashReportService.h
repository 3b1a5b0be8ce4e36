#pragma once

#include "platform/core/Failure.h"
#include "platform/services/JsonLinesFile.h"

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tg {

class ServiceHost;

// Crash reports of the local service, as JSON lines in "crash_reports.jsonl" of
// the data folder: custom keys, the user id, log messages, and non-fatal
// reports that carry the keys and the user id set so far. Once started it is
// the Failure reporter, so exceptions the engine catches are recorded.
class CrashReportService {
public:
    static constexpr const char* FileName = "crash_reports.jsonl";

    explicit CrashReportService(const ServiceHost& host) : host_(host) {}
    // Gives the Failure reporter back to the one it replaced.
    ~CrashReportService();
    CrashReportService(const CrashReportService&) = delete;
    CrashReportService& operator=(const CrashReportService&) = delete;

    void Start();

    void SetCustomKey(std::string_view key, std::string_view value);
    void SetUserId(std::string_view id);
    void Log(std::string_view message);
    // {"kind":"non_fatal","where":...,"what":...,"user_id":...,"keys":{...}}
    void RecordNonFatal(std::string_view where, std::string_view what);
    void RecordException(std::string_view where, std::exception_ptr error);

private:
    const ServiceHost& host_;
    JsonLinesFile file_{FileName};
    std::map<std::string, std::string, std::less<>> keys_;
    std::string userId_;
    bool reporting_ = false;
    Failure::Reporter previous_;
};

} // namespace tg
