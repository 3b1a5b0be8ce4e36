#include "shell/assets/WordBundle.h"

namespace tg {

std::string WordBundle::LessonOf(std::string_view wordId) { return std::string(wordId.substr(0, wordId.find('_'))); }

std::string WordBundle::SpeakerFolder(ProfileEnums::SpeakerType speaker) {
    switch (speaker) {
    case ProfileEnums::SpeakerType::Hakuren: return "hakuren";
    case ProfileEnums::SpeakerType::Neyumi: return "neyumi";
    case ProfileEnums::SpeakerType::Random: break;
    }
    return "";
}

std::string WordBundle::Cards(std::string_view wordId) { return "cards/" + LessonOf(wordId) + ".bundle"; }

std::string WordBundle::Voice(ProfileEnums::SpeakerType speaker, std::string_view wordId) {
    return "voice/" + SpeakerFolder(speaker) + "/" + LessonOf(wordId) + ".bundle";
}

std::string WordBundle::Article(ProfileEnums::SpeakerType speaker) {
    return "voice/" + SpeakerFolder(speaker) + "/article.bundle";
}

} // namespace tg
