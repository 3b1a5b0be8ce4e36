#pragma once

#include <filesystem>

namespace tg {

// The "debug build" flavour: plain-JSON saves, short lessons and gates, extra
// diagnostics. Set by the TANGOCHO_DEBUG_BUILD option; tests may switch it.
class Build {
public:
    static bool IsDebug();
    static void SetDebug(bool debug);
    // The application's version text, from the build's project version.
    static const char* Version();
    // The application's name, from the build's project name.
    static const char* ProductName();
    // Where this build's sources and generated content lie: the last fallback
    // of a development build, and the fixtures of tests and benchmarks. Kept
    // out of every other file's compile flags so that two checkouts share
    // their compiled objects.
    static std::filesystem::path SourceDir();
    static std::filesystem::path GeneratedDir();
};

} // namespace tg
