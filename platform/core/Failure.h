#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace tg {

// Exceptions caught around frame callbacks are logged and reported as non-fatal
// crashes; the crash-report service installs the reporter.
class Failure {
public:
    using Reporter = std::function<void(std::string_view where, std::string_view what)>;

    // Logs "<where>: <what>" as an error and hands it to the reporter.
    static void Report(std::string_view where, std::exception_ptr error);
    // The exception's message, or "unknown exception".
    static std::string Describe(std::exception_ptr error);
    static Reporter SetReporter(Reporter reporter);
};

} // namespace tg
