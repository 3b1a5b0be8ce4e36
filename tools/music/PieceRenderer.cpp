#include "tools/music/PieceRenderer.h"

#include "tools/music/Instrument.h"
#include "tools/music/NoteSequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tg {
namespace {

constexpr double kPeak = 0.8;
// A sound ends where its ring has fallen this far below its peak (-54 dB),
// with a short fade.
constexpr float kQuietEnd = 0.002f;
constexpr double kEndFade = 0.01; // seconds

void TrimQuietEnd(std::vector<float>& mix, float peak) {
    std::size_t end = mix.size();
    while (end > 0 && std::abs(mix[end - 1]) < kQuietEnd * peak) --end;
    const auto fade = std::size_t(kEndFade * PieceRenderer::kSampleRate);
    end = std::min(mix.size(), end + fade);
    mix.resize(end);
    for (std::size_t i = 0; i < std::min(fade, end); ++i) mix[end - 1 - i] *= float(i) / float(fade);
}

struct Track {
    const Instrument* instrument;
    double gain;
    NoteSequence notes;
};

std::vector<Track> TracksOf(const nlohmann::json& recipe) {
    std::vector<Track> tracks;
    for (const auto& track : recipe.at("tracks")) {
        tracks.push_back({&Instrument::Named(track.at("instrument").get<std::string>()), track.value("gain", 1.0),
                          NoteSequence::Parse(track.at("notes").get<std::string>())});
    }
    if (tracks.empty()) throw std::runtime_error("a recipe without tracks");
    return tracks;
}

} // namespace

WavFile PieceRenderer::Render(const nlohmann::json& recipe) {
    const double tempo = recipe.at("tempo").get<double>();
    if (!(tempo > 0)) throw std::runtime_error("tempo must be positive");
    const bool loop = recipe.value("loop", false);
    const double secondsPerBeat = 60 / tempo;
    const auto tracks = TracksOf(recipe);
    double beats = 0;
    for (const auto& track : tracks) beats = std::max(beats, track.notes.beats);

    const auto length = std::size_t(std::lround(beats * secondsPerBeat * kSampleRate));
    std::vector<float> mix(length);
    std::uint32_t seed = 1;
    for (const auto& track : tracks) {
        const double repeats = loop ? beats / track.notes.beats : 1;
        if (std::abs(repeats - std::round(repeats)) > 1e-9)
            throw std::runtime_error("a looping track must fit a whole number of times into the longest");
        for (int r = 0; r < int(std::round(repeats)); ++r) {
            for (const auto& event : track.notes.events) {
                const double beat = r * track.notes.beats + event.start;
                const auto start = std::size_t(std::lround(beat * secondsPerBeat * kSampleRate));
                std::vector<double> pitches = event.frequencies;
                if (event.hit) pitches = {0};
                for (double pitch : pitches) {
                    const auto note = track.instrument->Render(pitch, event.beats * secondsPerBeat, kSampleRate, seed++);
                    if (!loop && start + note.size() > mix.size()) mix.resize(start + note.size());
                    for (std::size_t i = 0; i < note.size(); ++i)
                        mix[loop ? (start + i) % length : start + i] += float(track.gain * note[i]);
                }
            }
        }
    }

    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::abs(v));
    if (peak <= 0) throw std::runtime_error("a recipe that makes no sound");
    if (!loop) TrimQuietEnd(mix, peak);
    WavFile wav;
    wav.sampleRate = kSampleRate;
    wav.samples.resize(mix.size());
    const double gain = kPeak * 32767 / peak;
    for (std::size_t i = 0; i < mix.size(); ++i) wav.samples[i] = std::int16_t(std::lround(mix[i] * gain));
    return wav;
}

} // namespace tg
