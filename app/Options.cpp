#include "app/Options.h"

#include "app/ExitError.h"

#include <charconv>
#include <cmath>
#include <set>
#include <string_view>

namespace tg {
namespace {

[[noreturn]] void Fail(const std::string& reason) { throw ExitError(exit_code::Usage, reason); }

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

constexpr int MaxSide = 16384;

void ParseSize(std::string_view text, Options& options) {
    const auto x = text.find('x');
    if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), options.width) ||
        !ParseNumber(text.substr(x + 1), options.height) || options.width < 1 || options.height < 1 ||
        options.width > MaxSide || options.height > MaxSide)
        Fail("--size expects WxH in pixels, as 540x960, not '" + std::string(text) + "'");
}

} // namespace

Options Options::Parse(std::span<const char* const> args) {
    static const std::set<std::string_view> flags{"--headless", "--help", "-h"};
    static const std::set<std::string_view> valued{"--data-dir", "--config", "--size", "--seconds",
                                                   "--frames",   "--screenshot", "--script", "--notification"};
    Options options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool hasValue = false;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        if (flags.contains(arg) && !hasValue) {
            if (arg == "--headless") options.headless = true;
            else options.help = true;
            continue;
        }
        if (!valued.contains(arg)) Fail("unknown option '" + std::string(args[i]) + "'");
        if (!seen.insert(std::string(arg)).second) Fail(std::string(arg) + " given twice");
        if (!hasValue) {
            if (i + 1 == args.size()) Fail(std::string(arg) + " needs a value");
            value = args[++i];
        }
        if (value.empty()) Fail(std::string(arg) + " needs a value");

        if (arg == "--data-dir") options.dataDir = value;
        else if (arg == "--config") options.configFile = value;
        else if (arg == "--screenshot") options.screenshot = value;
        else if (arg == "--script") options.script = value;
        else if (arg == "--notification") options.notification = value;
        else if (arg == "--size") ParseSize(value, options);
        else if (arg == "--seconds") {
            double seconds = 0;
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds <= 0)
                Fail("--seconds expects a positive number, not '" + std::string(value) + "'");
            options.seconds = seconds;
        } else {
            int frames = 0;
            if (!ParseNumber(value, frames) || frames < 1)
                Fail("--frames expects a whole number of at least 1, not '" + std::string(value) + "'");
            options.frames = frames;
        }
    }
    if (options.seconds && options.frames) Fail("--seconds and --frames exclude each other");
    return options;
}

std::string Options::Usage() {
    return "usage: tangocho [options]\n"
           "  --data-dir DIR     where saves are kept (default $XDG_DATA_HOME/tangocho,\n"
           "                     else ~/.local/share/tangocho)\n"
           "  --config FILE      deployment configuration (default: $TANGOCHO_CONFIG,\n"
           "                     else config/tangocho.json beside or above the program)\n"
           "  --headless         no window and no sound: offscreen drawing, a fake clock,\n"
           "                     a fixed 1/60 s step, faster than real time\n"
           "  --size WxH         screen size in pixels (default 540x960, headless 1080x1920)\n"
           "  --seconds N        quit after N seconds of game time (losing focus first)\n"
           "  --frames N         quit after N frames (losing focus first)\n"
           "  --screenshot FILE  write the last frame as PNG\n"
           "  --script FILE      run end-to-end steps; exit 3 when an expectation fails\n"
           "  --notification DATA  start as opened from the notification with that intent\n"
           "                     data (as notification_evening_reminder)\n"
           "  --help             this text\n";
}

} // namespace tg
