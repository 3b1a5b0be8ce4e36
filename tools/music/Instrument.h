#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tg {

// A sine partial of a note: its frequency as a multiple of the note's, its
// level and how fast it fades by itself (seconds to fall to 1/e; 0: it lasts
// as long as the note).
struct Partial {
    double ratio = 1, level = 1, decay = 0;
};

// A synthesised instrument: additive partials under an attack-decay-sustain-
// release envelope, with an optional falling pitch (drums) and noise burst.
// An instrument without sustain rings out by itself however long the note.
struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.01, decay = 0.2, sustain = 0.7, release = 0.1; // seconds, level
    double hitFrequency = 0;               // the pitch of an unpitched hit
    double sweep = 1, sweepTime = 0;        // the pitch starts this many times higher
    double noise = 0, noiseDecay = 0;       // level and fade of the noise burst
    bool brightNoise = false;               // noise without its low end (cymbals)

    // pad, lead, pluck, bass, bell, buzz, kick, snare, hat; throws for others.
    static const Instrument& Named(const std::string& name);

    // One note held for gate seconds, from its first sample to silence.
    std::vector<float> Render(double frequency, double gate, int sampleRate, std::uint32_t seed) const;
};

} // namespace tg
