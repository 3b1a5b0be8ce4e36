#pragma once

#include "data/Dictionary.h"
#include "data/ExamFailStatsList.h"
#include "data/LessonListProgress.h"
#include "data/ProfileEnums.h"
#include "data/TutorialDataType.h"
#include "data/UserLevel.h"
#include "data/WordListProgress.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tg {

// The profile as it travels to another device under a PIN. The course, the
// alphabet progress, the other settings, the last sync time and the recovery
// e-mail stay behind.
struct ExportPorfileEnvelope {
    using E = ProfileEnums;

    std::string appVersion;
    std::string user;
    std::string pass;
    int coin = 0;
    int energy = 0;
    int offlineRunTime = 0;
    Dictionary::LanguageType language = Dictionary::LanguageType::English;
    Dictionary::TranscriptionType transcripton = Dictionary::TranscriptionType::None;
    E::ArticleType wordArticle = E::ArticleType::WithArticle;
    E::KeyboardType keyboard = E::KeyboardType::Simple;
    std::string dictionaryVersion;
    std::string nick;
    E::GenderType gender = E::GenderType::Male;
    E::SpeakerType speaker = E::SpeakerType::Hakuren;
    std::int64_t dateOfBirth = 0; // local ticks
    std::vector<UserLevel> userLevel;
    std::vector<LessonListProgress> lessonProgress;
    std::vector<WordListProgress> wordProgress;
    std::vector<ExamFailStatsList> examFailStats;
    std::vector<TutorialDataType> tutorialData;
    int trueFalseBestResult = 0;
    std::string achivementAsJson; // the achievement record's plain JSON

    template <class V>
    void Fields(V& v) {
        v("appVersion", appVersion);
        v("user", user);
        v("pass", pass);
        v("coin", coin);
        v("energy", energy);
        v("offlineRunTime", offlineRunTime);
        v("language", language);
        v("transcripton", transcripton);
        v("wordArticle", wordArticle);
        v("keyboard", keyboard);
        v("dictionaryVersion", dictionaryVersion);
        v("nick", nick);
        v("gender", gender);
        v("speaker", speaker);
        v("dateOfBirth", dateOfBirth);
        v("userLevel", userLevel);
        v("lessonProgress", lessonProgress);
        v("wordProgress", wordProgress);
        v("examFailStats", examFailStats);
        v("tutorialData", tutorialData);
        v("trueFalseBestResult", trueFalseBestResult);
        v("achivementAsJson", achivementAsJson);
    }
};

} // namespace tg
