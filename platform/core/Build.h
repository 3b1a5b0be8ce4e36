#pragma once

namespace tg {

// The "debug build" flavour: plain-JSON saves, short lessons and gates, extra
// diagnostics. Set by the TANGOCHO_DEBUG_BUILD option; tests may switch it.
class Build {
public:
    static bool IsDebug();
    static void SetDebug(bool debug);
    // The application's version text, from the build's project version.
    static const char* Version();
};

} // namespace tg
