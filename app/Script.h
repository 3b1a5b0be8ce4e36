#pragma once

#include "platform/engine/Input.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// One step of an end-to-end script.
struct ScriptStep {
    enum class Kind { Wait, WaitReal, Frames, Seed, Tap, TapChild, Type, Back, Key, Focus, Load, ExpectScene, ExpectActive, ExpectText, Dump, Screenshot, Quit };
    Kind kind;
    int line = 0;
    std::string argument; // object path, scene name or file
    std::string text;     // expect text, tap-child text, typed text
    double seconds = 0;   // wait, wait-real
    int frames = 0;       // frames
    std::uint32_t seed = 0;
    bool flag = false;    // focus on, expect active true, tap-child "not showing"
    tg::Key key = tg::Key::Unknown;
};

// Parses scripts: one step a line, blank lines and '#' lines ignored.
//   wait SECONDS | wait-real SECONDS | frames N | seed N | tap PATH | tap-child PATH TEXT | type PATH TEXT | back | key NAME | focus on|off | load SCENE
//   expect scene NAME | expect active PATH true|false | expect text PATH TEXT
//   dump FILE | screenshot FILE | quit
// tap-child taps the first active child of PATH showing TEXT (!TEXT: not
// showing it). TEXT is the rest of the line; quotes around it keep outer spaces ("" is empty).
// seed re-seeds the shared random generator, so a run's draws repeat.
// wait-real lets real time pass with the frames going on: headless game time
// runs ahead of it, and the web client's time-outs are real time.
// A malformed line throws ExitError(Usage) "<source>:<line>: <reason>".
class Script {
public:
    static std::vector<ScriptStep> Parse(std::string_view text, const std::string& source);
    static std::vector<ScriptStep> Load(const std::filesystem::path& file);
    // Key names as written in scripts ("Escape", "Return", "F1"), case-insensitive.
    static tg::Key KeyByName(std::string_view name);
};

} // namespace tg
