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

std::string Failure::Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown exception";
}

void Failure::Report(std::string_view where, std::exception_ptr error) {
    const std::string what = Describe(error);
    Log::Error(std::string(where) + ": " + what);
    if (auto& reporter = CurrentReporter()) reporter(where, what);
}

Failure::Reporter Failure::SetReporter(Reporter reporter) {
    return std::exchange(CurrentReporter(), std::move(reporter));
}

} // namespace tg
