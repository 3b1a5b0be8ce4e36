#pragma once

#include "data/ProfileEnums.h"

#include <string>
#include <string_view>

namespace tg {

// The bundle names of a word's picture and voice clips, one spelling for the
// loaders and the content build: "cards/<lesson>.bundle",
// "voice/<speaker in lower case>/<lesson>.bundle" and
// "voice/<speaker in lower case>/article.bundle". The lesson is the word id's
// part before the first "_".
class WordBundle {
public:
    static std::string LessonOf(std::string_view wordId);
    // "hakuren", "neyumi"; Random has no recordings of its own and gives "".
    static std::string SpeakerFolder(ProfileEnums::SpeakerType speaker);
    static std::string Cards(std::string_view wordId);
    static std::string Voice(ProfileEnums::SpeakerType speaker, std::string_view wordId);
    static std::string Article(ProfileEnums::SpeakerType speaker);
};

} // namespace tg
