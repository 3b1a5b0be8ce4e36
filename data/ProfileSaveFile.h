#pragma once

#include "data/ActiveLevelType.h"
#include "data/Dictionary.h"
#include "data/EffectsType.h"
#include "data/EnergyCapacityData.h"
#include "data/EnergySpeedData.h"
#include "data/ExamFailStatsList.h"
#include "data/ExpPointsType.h"
#include "data/HintUsageType.h"
#include "data/IgnoreWordType.h"
#include "data/LessonListProgress.h"
#include "data/NotificationType.h"
#include "data/OldWordCounterType.h"
#include "data/ProfileEnums.h"
#include "data/ProfileFields.h"
#include "data/ProfileStartLists.h"
#include "data/ReadyForExamType.h"
#include "data/SaveFileSingleton.h"
#include "data/TutorialDataType.h"
#include "data/UserLevel.h"
#include "data/VolumeType.h"
#include "data/WordListProgress.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tg {

// The stored form of the learner model, "profile.crypt": one JSON object whose
// keys are "appVersion" and then ProfileFields.h's list, in that order. A key that a stored text lacks loads the
// default given here, which is the new profile's start value except for course
// (English), language (Russian) and wordFormat (Kanji).
struct ProfileSaveFile : SaveFileSingleton<ProfileSaveFile> {
    static constexpr const char* TypeName = "ProfileSaveFile";
    static constexpr const char* FileName = "profile.crypt";

    using E = ProfileEnums;

    std::string appVersion; // written, never read back
    std::string user;
    std::string pass;
    int coin = 500;
    int energy = 3000;
    int offlineRunTime = 1800; // seconds
    int stamp = 0;
    Dictionary::LanguageType course = Dictionary::LanguageType::English;
    Dictionary::LanguageType language = Dictionary::LanguageType::Russian;
    Dictionary::TranscriptionType transcripton = Dictionary::TranscriptionType::Phonetic;
    E::ArticleType wordArticle = E::ArticleType::WithArticle;
    E::KeyboardType keyboard = E::KeyboardType::Full;
    std::string dictionaryVersion = "1";
    E::MusicType music = E::MusicType::Random;
    VolumeType volume;
    E::SpeakerType speaker = E::SpeakerType::Hakuren;
    float speakerSpeed = 0;
    bool isFirstTimeStart = true;
    EffectsType effects;
    bool isMusicMute = false;
    bool isNightMode = false;
    E::QuestionVisualType questionVisual = E::QuestionVisualType::Default;
    bool isUpppercase = false;
    bool showLessonUserTop = true;
    NotificationType notification;
    E::ScreenOrientationType screenOrientation = E::ScreenOrientationType::Portland;
    int lastScreenOrientation = 1; // the platform's orientation code: portrait
    std::string nick = "Student";
    E::GenderType gender = E::GenderType::Female;
    std::int64_t dateOfBirth = Clock::LocalTicks();
    std::vector<UserLevel> userLevel = ProfileStartLists::PerSkill<UserLevel>();
    std::vector<LessonListProgress> lessonProgress = ProfileStartLists::PerSkill<LessonListProgress>();
    std::vector<WordListProgress> wordProgress = ProfileStartLists::PerSkill<WordListProgress>();
    std::vector<ExamFailStatsList> examFailStats = ProfileStartLists::PerSkill<ExamFailStatsList>();
    std::vector<TutorialDataType> tutorialData;
    std::vector<ExpPointsType> expPoints;
    std::vector<HintUsageType> hintUsage = ProfileStartLists::Hints();
    std::vector<ActiveLevelType> activeLevelList = ProfileStartLists::PerSkill<ActiveLevelType>();
    std::vector<IgnoreWordType> ignoreWord = ProfileStartLists::PerSkill<IgnoreWordType>();
    std::vector<std::string> favoriteWordsHistory;
    std::vector<std::string> randomWordsHistory;
    std::vector<std::string> trueFalseWordsHistory;
    int trueFalseBestResult = 0;
    std::vector<OldWordCounterType> oldWordsCounter = ProfileStartLists::PerSkill<OldWordCounterType>();
    std::string alphabetProgressLearn;
    std::string alphabetProgressListen;
    std::string alphabetLessonStarsLearn;
    std::string alphabetLessonStarsListen;
    std::int64_t pleaseRateGateTime = 0; // local ticks, as all gates
    std::vector<ReadyForExamType> readyForExamGateTime = ProfileStartLists::PerSkill<ReadyForExamType>();
    std::int64_t refillOfflineGateTime = 0;
    std::int64_t energyRefillTime = Clock::LocalTicks();
    std::int64_t crossPromoGateTime = 0;
    std::int64_t tovrikPromoGateTime = 0;
    std::int64_t notificationPermissionGateTime = 0;
    std::int64_t firstStartTime = Clock::LocalTicks();
    std::int64_t lastSyncTime = 0; // Unix seconds
    std::string recoverEmail;
    int heartsPerExam = 0;
    bool showDeleteWords = false;
    EnergySpeedData energySpeedData;
    EnergyCapacityData energyCapacityData;
    Dictionary::WordFormat wordFormat = Dictionary::WordFormat::Kanji;

    template <class V>
    void Fields(V& v) {
        v("appVersion", appVersion);
#define TG_STORED_KEY(name, travel) v(#name, name);
        TG_PROFILE_STORED_FIELDS(TG_STORED_KEY)
#undef TG_STORED_KEY
    }
};

} // namespace tg
