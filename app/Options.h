#pragma once

#include <optional>
#include <span>
#include <string>

namespace tg {

// The command line. Parse throws ExitError(exit_code::Usage) with the reason on an
// unknown option or a bad value.
struct Options {
    std::string dataDir;
    std::string configFile;
    bool headless = false;
    // Window (or headless screen) size in pixels; 0 means the mode's default.
    int width = 0, height = 0;
    std::optional<double> seconds;
    std::optional<int> frames;
    std::string screenshot;
    std::string script;
    // The intent data of the notification that opened the application.
    std::string notification;
    bool help = false;

    static Options Parse(std::span<const char* const> args); // without argv[0]
    static std::string Usage();

    int ScreenWidth() const { return width ? width : headless ? 1080 : 540; }
    int ScreenHeight() const { return height ? height : headless ? 1920 : 960; }
};

} // namespace tg
