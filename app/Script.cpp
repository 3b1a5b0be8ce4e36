#include "app/Script.h"

#include "app/ExitError.h"
#include "app/TextFile.h"
#include "platform/core/Format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace tg {
namespace {

// Splits off the first word, or a quoted run that may hold spaces (object
// names such as "Level 1"); the rest keeps its inner spacing.
std::string_view NextWord(std::string_view& rest) {
    rest = Format::Trim(rest);
    if (rest.size() > 1 && rest.front() == '"')
        if (const auto close = rest.find('"', 1); close != std::string_view::npos) {
            const std::string_view word = rest.substr(1, close - 1);
            rest = Format::Trim(rest.substr(close + 1));
            return word;
        }
    const auto end = rest.find_first_of(" \t\r");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : Format::Trim(rest.substr(end));
    return word;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

class LineParser {
public:
    LineParser(std::string_view rest, int line, const std::string& source) : rest_(rest), line_(line), source_(source) {}

    [[noreturn]] void Fail(const std::string& reason) const {
        throw ExitError(exit_code::Usage, source_ + ":" + std::to_string(line_) + ": " + reason);
    }
    std::string_view Word(const char* what) {
        const std::string_view word = NextWord(rest_);
        if (word.empty()) Fail("missing " + std::string(what));
        return word;
    }
    std::string_view Rest(const char* what) {
        if (rest_.empty()) Fail("missing " + std::string(what));
        return std::exchange(rest_, {});
    }
    void End() const {
        if (!rest_.empty()) Fail("unexpected '" + std::string(rest_) + "'");
    }
    bool OnOff(std::string_view word, const char* on, const char* off) const {
        if (word == on) return true;
        if (word == off) return false;
        Fail("expected '" + std::string(on) + "' or '" + off + "', not '" + std::string(word) + "'");
    }
    template <typename T>
    T Number(std::string_view word, const char* what) const {
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !(value > 0) || !std::isfinite(double(value)))
            Fail(std::string(what) + " must be a positive number, not '" + std::string(word) + "'");
        return value;
    }

private:
    std::string_view rest_;
    int line_;
    const std::string& source_;
};

std::string Unquoted(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return std::string(text);
}

ScriptStep ParseLine(std::string_view text, int line, const std::string& source) {
    LineParser p(text, line, source);
    using K = ScriptStep::Kind;
    ScriptStep step{K::Quit, line};
    const std::string_view command = p.Word("step");
    if (command == "wait" || command == "wait-real") {
        step.kind = command == "wait" ? K::Wait : K::WaitReal;
        step.seconds = p.Number<double>(p.Word("seconds"), "seconds");
    } else if (command == "frames") {
        step.kind = K::Frames;
        step.frames = p.Number<int>(p.Word("frame count"), "frame count");
    } else if (command == "seed") {
        step.kind = K::Seed;
        step.seed = p.Number<std::uint32_t>(p.Word("seed"), "seed");
    } else if (command == "tap" || command == "load" || command == "dump" || command == "screenshot") {
        step.kind = command == "tap" ? K::Tap : command == "load" ? K::Load : command == "dump" ? K::Dump : K::Screenshot;
        step.argument = command == "tap" ? p.Word("object path") : command == "load" ? p.Word("scene name") : p.Rest("file");
    } else if (command == "tap-child") {
        step.kind = K::TapChild;
        step.argument = p.Word("object path");
        std::string_view text = p.Rest("text");
        step.flag = text.starts_with('!');
        if (step.flag) text.remove_prefix(1);
        step.text = Unquoted(text);
    } else if (command == "type") {
        step.kind = K::Type;
        step.argument = p.Word("object path");
        step.text = Unquoted(p.Rest("text"));
    } else if (command == "back") {
        step.kind = K::Back;
    } else if (command == "key") {
        step.kind = K::Key;
        step.argument = p.Word("key name");
        step.key = Script::KeyByName(step.argument);
        if (step.key == Key::Unknown) p.Fail("unknown key '" + step.argument + "'");
    } else if (command == "focus") {
        step.kind = K::Focus;
        step.flag = p.OnOff(p.Word("on or off"), "on", "off");
    } else if (command == "quit") {
        step.kind = K::Quit;
    } else if (command == "expect") {
        const std::string_view what = p.Word("what to expect (scene, active or text)");
        if (what == "scene") {
            step.kind = K::ExpectScene;
            step.argument = p.Word("scene name");
        } else if (what == "active") {
            step.kind = K::ExpectActive;
            step.argument = p.Word("object path");
            step.flag = p.OnOff(p.Word("true or false"), "true", "false");
        } else if (what == "text") {
            step.kind = K::ExpectText;
            step.argument = p.Word("object path");
            step.text = Unquoted(p.Rest("text"));
        } else {
            p.Fail("unknown expectation '" + std::string(what) + "' (scene, active or text)");
        }
    } else {
        p.Fail("unknown step '" + std::string(command) + "'");
    }
    p.End();
    return step;
}

} // namespace

std::vector<ScriptStep> Script::Parse(std::string_view text, const std::string& source) {
    std::vector<ScriptStep> steps;
    int line = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++line;
        const std::string_view content = Format::Trim(raw);
        if (content.empty() || content.front() == '#') continue;
        steps.push_back(ParseLine(content, line, source));
    }
    return steps;
}

std::vector<ScriptStep> Script::Load(const std::filesystem::path& file) {
    return Parse(TextFile::Read(file, "script", exit_code::Usage), file.string());
}

Key Script::KeyByName(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> names[] = {
        {"Escape", Key::Escape}, {"Back", Key::Back},   {"Return", Key::Return}, {"Enter", Key::Return},
        {"Backspace", Key::Backspace}, {"Space", Key::Space}, {"Tab", Key::Tab},   {"Left", Key::Left},
        {"Right", Key::Right},   {"Up", Key::Up},       {"Down", Key::Down},     {"F1", Key::F1},
        {"F5", Key::F5},         {"F6", Key::F6},       {"F7", Key::F7},         {"F12", Key::F12},
    };
    for (const auto& [n, key] : names)
        if (EqualsIgnoreCase(n, name)) return key;
    return Key::Unknown;
}

} // namespace tg
