#include "platform/core/Log.h"

#include "platform/core/Build.h"

#include <cstdio>
#include <utility>

namespace tg {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "[debug] ";
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}

} // namespace

void Log::Debug(std::string_view line) {
    if (Build::IsDebug()) Write(LogLevel::Debug, line);
}
void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

} // namespace tg
