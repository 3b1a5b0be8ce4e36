#pragma once

#include "trainers/alphabet/Alphabet.h"

#include <string_view>
#include <vector>

namespace tg {

// The wrong answers offered beside a letter: up to three from its own lesson
// while earlier lessons (smaller index) can supply the rest, each source
// filling in for the other as far as it can. No two answers share a name of
// the alphabet given (the trainer passes the native one, whose names the
// tiles show). Orders are drawn from the shared generator.
class LetterDistractors {
public:
    static std::vector<Alphabet::Letter> GetRandomLetterList(const Alphabet& alphabet, std::string_view letterId,
                                                             int count);
};

} // namespace tg
