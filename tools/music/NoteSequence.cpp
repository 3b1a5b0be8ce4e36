#include "tools/music/NoteSequence.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tg {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const auto at = text.find(separator);
        const auto part = text.substr(0, at);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

double Number(std::string_view text, std::string_view token) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0))
        throw std::runtime_error("bad length in note '" + std::string(token) + "'");
    return value;
}

} // namespace

double NoteSequence::Frequency(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note '" + std::string(name) + "'");
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') ++semitone, ++at;
    else if (name[at] == 'b') --semitone, ++at;
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    if (error != std::errc() || end != name.data() + name.size()) throw std::runtime_error("bad note '" + std::string(name) + "'");
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

NoteSequence NoteSequence::Parse(std::string_view text) {
    NoteSequence sequence;
    double& beat = sequence.beats;
    for (std::string_view token : Split(text, ' ')) {
        if (token == "|") continue;
        const auto colon = token.find(':');
        if (colon == std::string_view::npos) throw std::runtime_error("note '" + std::string(token) + "' has no length");
        const std::string_view pitch = token.substr(0, colon);
        const double beats = Number(token.substr(colon + 1), token);
        if (pitch != "r") {
            NoteEvent event{beat, beats, {}, pitch == "x"};
            if (!event.hit) {
                for (std::string_view name : Split(pitch, '+')) event.frequencies.push_back(Frequency(name));
            }
            sequence.events.push_back(std::move(event));
        }
        beat += beats;
    }
    if (beat <= 0) throw std::runtime_error("a track without notes");
    return sequence;
}

} // namespace tg
