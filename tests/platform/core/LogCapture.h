#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace tg {

// Collects log lines of at least a level while it lives, then restores the sink.
class LogCapture {
public:
    explicit LogCapture(LogLevel least = LogLevel::Debug)
        : previous_(Log::SetSink([this, least](LogLevel level, std::string_view line) {
              if (level >= least) lines.emplace_back(line);
          })) {}
    ~LogCapture() { Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

} // namespace tg
