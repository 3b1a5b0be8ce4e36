#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tg {

// One note or chord of a track: when it starts and how long it is held, in
// beats, and its pitches in hertz (none for an unpitched hit).
struct NoteEvent {
    double start = 0, beats = 0;
    std::vector<double> frequencies;
    bool hit = false;
};

// A track's notes as written in the recipes: tokens "<pitch>:<beats>" apart
// by spaces, where the pitch is a note name and octave ("C4", "F#3", "Bb2"),
// several joined by "+" for a chord, "x" for an unpitched hit and "r" for a
// rest; "|" between bars is ignored.
struct NoteSequence {
    std::vector<NoteEvent> events;
    double beats = 0; // the whole length, rests included

    // Throws std::runtime_error naming the token that is not understood.
    static NoteSequence Parse(std::string_view text);
    // Equal temperament around A4 = 440 Hz.
    static double Frequency(std::string_view name);
};

} // namespace tg
