#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tg {

enum class LogLevel { Debug, Info, Warning, Error };

// Log lines name the class and method, then the message:
// "SaveManager:Load() saveFile 'x' does not exist". Debug lines are written only
// in the debug flavour. A sink may be installed to capture lines (tests, files).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view line);
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Replaces the sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
};

} // namespace tg
