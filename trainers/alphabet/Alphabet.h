#pragma once

#include "data/Dictionary.h"

#include <string>
#include <string_view>
#include <vector>

namespace tg {

// One language's kana alphabet file ("Alphabet/" + language code): lessons of
// letters. The trainer holds two side by side, the course file (the kana, their
// examples and clip names) and a native file (the letters' readings and the
// lesson names); both hold the same lesson and letter ids. Read anew on every
// construction; a missing or unreadable file gives an empty alphabet.
class Alphabet {
public:
    using LanguageType = Dictionary::LanguageType;

    struct Letter {
        std::string id; // lesson id, "_", number in the lesson: "1_3"
        std::string name;
        std::string example; // the file's "eg": example words, comma-separated
        std::string frame;   // the letter's clip name
    };
    struct Lesson {
        std::string id;
        std::string name;
        int index = 0; // a smaller index is an earlier lesson
        std::vector<Letter> letterList;
        std::vector<std::string> letterIdList;
    };

    explicit Alphabet(LanguageType language);
    // The alphabet of a file's text.
    static Alphabet Parse(std::string_view text);

    const std::string& version() const { return version_; }
    const std::vector<Lesson>& lessonList() const { return lessonList_; }

    // Null, with an error line, when there is none.
    const Lesson* GetLessonById(std::string_view id) const;
    const Letter* GetLetterById(std::string_view id) const;

    // The alphabet markup as rich-text tags: [ ] around red text, and the
    // tokens <open>, <close>, <consonant> and <vowel> as inline symbols.
    static std::string AddFormattingTags(std::string text);
    // A kana example word as the name of its voice clip: "[か]さ" gives "kasa".
    static std::string WordToAudioFileName(std::string_view word);
    // The native languages that the trainer is offered for.
    static const std::vector<LanguageType>& SupportedLanguageList();

private:
    Alphabet() = default;

    std::string version_;
    std::vector<Lesson> lessonList_;
};

} // namespace tg
