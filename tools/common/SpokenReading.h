#pragma once

#include "tools/common/CourseDictionary.h"

#include <filesystem>
#include <map>
#include <string>

namespace tg {

// What the voices say for a course word, where its written kana would mislead
// the synthesiser: a long o written with う ("がっこう") is said as a long
// vowel, except the う that ends a verb; and the table beside the course
// respells single words (the particle は of a greeting said "wa", a sound
// the synthesiser gets wrong written in its own phonemes, "[[...]]").
class SpokenReading {
public:
    // The table: a JSON object from a word's kana to what is said instead.
    // Throws std::runtime_error on a file that is not such an object.
    static SpokenReading Load(const std::filesystem::path& file);

    std::string Of(const CourseWord& word) const;

private:
    // Each う after a kana of the o-row said as the long vowel mark, but the
    // last one of a verb.
    static std::string LongVowels(const std::string& kana, bool verb);

    std::map<std::string, std::string> respelt_;
};

} // namespace tg
