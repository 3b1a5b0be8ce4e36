#include "tools/music/Instrument.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace tg {
namespace {

constexpr double kTailFade = 0.005;  // seconds: the last bit of a ringing note
constexpr double kRingFactor = 7;    // decays until a ringing note is silent
constexpr double kLongest = 6;       // seconds

const std::map<std::string, Instrument>& Table() {
    static const std::map<std::string, Instrument> table = {
        {"pad", {.partials = {{1, 1}, {1.004, 0.6}, {2, 0.25}, {3, 0.08}},
                 .attack = 0.12, .decay = 0.4, .sustain = 0.75, .release = 0.35}},
        {"lead", {.partials = {{1, 1}, {2, 0.2}, {3, 0.25}, {5, 0.08}},
                  .attack = 0.01, .decay = 0.25, .sustain = 0.55, .release = 0.12}},
        {"pluck", {.partials = {{1, 1, 0.5}, {2, 0.45, 0.25}, {3, 0.2, 0.15}, {4, 0.1, 0.1}},
                   .attack = 0.003, .decay = 0.35, .sustain = 0}},
        {"bass", {.partials = {{1, 1}, {2, 0.35}, {3, 0.12}},
                  .attack = 0.006, .decay = 0.2, .sustain = 0.8, .release = 0.06}},
        {"bell", {.partials = {{1, 1, 1.0}, {2, 0.5, 0.6}, {2.76, 0.35, 0.45}, {5.4, 0.2, 0.25}, {8.93, 0.08, 0.12}},
                  .attack = 0.002, .decay = 1.0, .sustain = 0}},
        {"buzz", {.partials = {{1, 1}, {2, 0.5}, {3, 0.33}, {4, 0.25}, {5, 0.2}, {6, 0.16}},
                  .attack = 0.01, .decay = 0.1, .sustain = 0.8, .release = 0.08}},
        {"kick", {.partials = {{1, 1}}, .attack = 0.001, .decay = 0.22, .sustain = 0, .hitFrequency = 48,
                  .sweep = 3.5, .sweepTime = 0.03}},
        {"snare", {.partials = {{1, 0.5, 0.06}}, .attack = 0.001, .decay = 0.12, .sustain = 0, .hitFrequency = 185,
                   .noise = 0.9, .noiseDecay = 0.09, .brightNoise = true}},
        {"hat", {.attack = 0.0005, .decay = 0.05, .sustain = 0, .noise = 1, .noiseDecay = 0.035, .brightNoise = true}},
    };
    return table;
}

// The time for a ringing sound to fall to 1/e when two fades act on it.
double Combined(double a, double b) { return b > 0 ? a * b / (a + b) : a; }

} // namespace

const Instrument& Instrument::Named(const std::string& name) {
    const auto found = Table().find(name);
    if (found == Table().end()) throw std::runtime_error("no instrument '" + name + "'");
    return found->second;
}

std::vector<float> Instrument::Render(double frequency, double gate, int sampleRate, std::uint32_t seed) const {
    const bool rings = sustain <= 0;
    double seconds = gate + release;
    if (rings) {
        double longest = Combined(decay, noiseDecay);
        for (const auto& p : partials) longest = std::max(longest, Combined(decay, p.decay));
        seconds = attack + kRingFactor * longest;
    }
    const auto count = std::size_t(std::min(seconds, kLongest) * sampleRate);
    std::vector<float> out(count);
    const double base = frequency > 0 ? frequency : hitFrequency;
    const double nyquist = sampleRate / 2.0, step = 1.0 / sampleRate;
    // Fades as per-sample factors: exp once per partial, not once per sample.
    std::vector<double> phases(partials.size(), 0), levels(partials.size()), fades(partials.size());
    for (std::size_t k = 0; k < partials.size(); ++k) {
        levels[k] = partials[k].level;
        fades[k] = partials[k].decay > 0 ? std::exp(-step / partials[k].decay) : 1;
    }
    const double envelopeFade = std::exp(-step / decay);
    const double noiseFade = noiseDecay > 0 ? std::exp(-step / noiseDecay) : 0;
    const double sweepFade = sweepTime > 0 ? std::exp(-step / sweepTime) : 0;
    double falling = 1, noiseLevel = noise, sweepLeft = sweep - 1;
    std::uint32_t state = seed | 1;
    double previousNoise = 0, levelAtGate = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) * step;
        double envelope = 1;
        if (t < attack) {
            envelope = t / attack;
        } else {
            envelope = rings ? falling : sustain + (1 - sustain) * falling;
            falling *= envelopeFade;
        }
        if (!rings && t >= gate) {
            if (levelAtGate < 0) levelAtGate = envelope;
            envelope = levelAtGate * std::max(0.0, 1 - (t - gate) / release);
        }
        const double pitch = base * (1 + sweepLeft);
        sweepLeft *= sweepFade;
        double value = 0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const double f = pitch * partials[k].ratio;
            if (f >= nyquist) continue;
            phases[k] += 2 * std::numbers::pi * f * step;
            value += levels[k] * std::sin(phases[k]);
            levels[k] *= fades[k];
        }
        if (noiseLevel > 0) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            const double white = state / 2147483648.0 - 1;
            value += noiseLevel * (brightNoise ? (white - previousNoise) / 2 : white);
            previousNoise = white;
            noiseLevel *= noiseFade;
        }
        const double remaining = double(count - i) * step;
        const double tail = rings && remaining < kTailFade ? remaining / kTailFade : 1;
        out[i] = float(value * envelope * tail);
    }
    return out;
}

} // namespace tg
