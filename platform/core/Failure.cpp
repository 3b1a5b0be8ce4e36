#include "platform/core/Failure.h"

#include "platform/core/Log.h"

#include <string>
#include <utility>

namespace tg {
namespace {
Failure::Reporter& CurrentReporter() {
    static Failure::Reporter reporter;
    return reporter;
}
} // namespace

void Failure::Report(std::string_view where, std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error(std::string(where) + ": " + what);
    if (auto& reporter = CurrentReporter()) reporter(where, what);
}

Failure::Reporter Failure::SetReporter(Reporter reporter) {
    return std::exchange(CurrentReporter(), std::move(reporter));
}

} // namespace tg
