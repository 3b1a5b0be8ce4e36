#pragma once

#include "data/ActiveLevelType.h"
#include "data/Dictionary.h"
#include "data/EffectsType.h"
#include "data/EnergyCapacityData.h"
#include "data/EnergySpeedData.h"
#include "data/ExamFailStatsList.h"
#include "data/ExpPointsType.h"
#include "data/ExportPorfileEnvelope.h"
#include "data/GenericList.h"
#include "data/HintUsageType.h"
#include "data/ISaveFileSource.h"
#include "data/IgnoreWordType.h"
#include "data/LessonListProgress.h"
#include "data/LevelCondition.h"
#include "data/NotificationType.h"
#include "data/OldWordCounterType.h"
#include "data/ProfileEnums.h"
#include "data/ProfileSaveFile.h"
#include "data/ReadyForExamType.h"
#include "data/TutorialDataType.h"
#include "data/UserLevel.h"
#include "data/VolumeType.h"
#include "data/WordListProgress.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tg {

// The learner model: settings, per-skill progress, counters, gates, tips,
// tutorial marks and the account identity. One plain object for the run, made
// by the first access to instance(), which is the start-up road of the learner
// data; callers read and write the fields directly and call Save() after a
// change that must last. Main thread only.
class Profile : public ProfileEnums, public ISaveFileSource<ProfileSaveFile> {
public:
    static constexpr int LessonPrice = 300;   // energy
    static constexpr int ExamPrice = 160;     // coins
    static constexpr int CustomPrice = 300;   // energy
    static constexpr int ExamClockPrice = 30; // coins
    static constexpr int ExamHelpPrice = 70;  // coins
    static constexpr int ExamPassPrice = 1000; // coins
    static constexpr int ExamSkipAfterFailCount = 7;

    // The achievement owner's part of a profile transfer: its record as plain
    // JSON, and loading such a text into it followed by a save of its file. Set by
    // the achievement owner while it lives; an export without it carries "", an
    // import without it leaves the achievements alone.
    static inline std::function<std::string()> exportAchievements;
    static inline std::function<void(const std::string&)> importAchievements;

    std::vector<LevelCondition> LevelCondtionList; // not stored
    std::string user; // "" until the account service issued one
    std::string pass;
    int stamp = 0;
    int coin = 500;
    int energy = 3000;
    std::string nick = "Student";
    GenderType gender = GenderType::Female;
    Dictionary::LanguageType course = Dictionary::LanguageType::Japanese;
    Dictionary::LanguageType language = Dictionary::LanguageType::English; // native and interface language
    Dictionary::TranscriptionType transcripton = Dictionary::TranscriptionType::Phonetic;
    SpeakerType speaker = SpeakerType::Hakuren;
    float speakerSpeed = 0; // -0.5 to 0.5; the voice plays at pitch 1 + speakerSpeed
    ArticleType wordArticle = ArticleType::WithArticle;
    MusicType music = MusicType::Random;
    KeyboardType keyboard = KeyboardType::Full;
    EffectsType effects;
    VolumeType volume;
    std::int64_t dateOfBirth = Clock::LocalTicks(); // local ticks, as all gates and dates
    std::string dictionaryVersion = "1";
    ScreenOrientationType screenOrientation = ScreenOrientationType::Portland;
    int lastScreenOrientation = 1; // the platform's orientation code: portrait
    bool isMusicMute = false;
    bool isNightMode = false;
    QuestionVisualType questionVisual = QuestionVisualType::Default;
    bool isUpppercase = false;
    bool isFirstTimeStart = true;
    int trueFalseBestResult = 0;
    std::int64_t pleaseRateGateTime = 0;
    std::int64_t refillOfflineGateTime = 0;
    GenericList<ReadyForExamType> readyForExamGateTime;
    EnergySpeedData energySpeedData;
    EnergyCapacityData energyCapacityData;
    std::int64_t energyRefillTime = Clock::LocalTicks();
    GenericList<ActiveLevelType> activeLevelList;
    std::int64_t crossPromoGateTime = 0; // 0: not armed
    std::int64_t tovrikPromoGateTime = 0;
    std::int64_t notificationPermissionGateTime = 0;
    std::string alphabetProgressLearn; // JSON texts of the alphabet trainer
    std::string alphabetProgressListen;
    std::string alphabetLessonStarsLearn;
    std::string alphabetLessonStarsListen;
    GenericList<UserLevel> userLevel;
    GenericList<LessonListProgress> lessonProgress;
    GenericList<WordListProgress> wordProgress;
    GenericList<ExamFailStatsList> examFailStats;
    GenericList<TutorialDataType> tutorialData;
    GenericList<HintUsageType> hintUsage;
    GenericList<ExpPointsType> expPoints; // not yet sent to the leaderboard
    NotificationType notification;
    GenericList<IgnoreWordType> ignoreWord;
    std::vector<std::string> favoriteWordsHistory;
    std::vector<std::string> randomWordsHistory;
    std::vector<std::string> trueFalseWordsHistory;
    GenericList<OldWordCounterType> oldWordsCounter;
    bool showLessonUserTop = true;
    int offlineRunTime = 1800; // seconds
    std::int64_t firstStartTime = Clock::LocalTicks();
    std::vector<int> reviewStepList{10, 60, 360, 1440, 4320, 10080, 20160}; // minutes per step; not stored
    int masteredStepIndex = 3; // not stored
    std::int64_t lastSyncTime = 0; // Unix seconds; 0: never
    std::string recoverEmail;
    Dictionary::WordFormat wordFormat = Dictionary::WordFormat::HiraganaKanji;
    int heartsPerExam = 0;        // only a load changes it
    bool showDeleteWords = false; // only a load changes it

    // The one profile of the run, made on first use.
    static Profile& instance();

    // The start-up road: start values, the course code of the account service,
    // the load of "profile.crypt", the interface language, the dictionaries and
    // the seed of the shared random generator. Only instance() makes the
    // program's profile; tests make their own.
    Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // The application's version text, carried by the save file and the export.
    // Whole UTC seconds since 1970, in 64 bits.
    static std::int64_t UnixTimestamp();
    // The UTC date-time, as ticks, that many seconds after 1970-01-01 00:00.
    static std::int64_t UnixTimestampToDate(std::int64_t seconds);

    // Builds the ladder and the wrapped lists; the constructor's step.
    void Initialize();
    void Load();
    void Save();

    ProfileSaveFile SaveDataTo() override;
    // Lists with no element leave the current ones; every per-skill list then
    // holds exactly one entry per skill.
    void LoadDataFrom(const ProfileSaveFile& saveFile) override;
    // Progress, economy and histories to their start values; settings, tutorial
    // marks, tips, review counters, gates and alphabet texts stay. No save.
    void ResetData() override;

    template <class T>
    static const std::vector<T>& SaveDataOrDefault(const std::vector<T>& saveData,
                                                   const std::vector<T>& defaultValue) {
        return saveData.empty() ? defaultValue : saveData;
    }

    // The localization table's language; "mx" is read as "es" and "br" as "pt".
    static void ChangeInterfaceLanguage(const std::string& code);
    // The learner's delete-progress action: economy, levels, results, word
    // records, exam failures, the true-or-false best and the alphabet texts
    // start again; account, settings, gates and the rest stay. Saves.
    void DeleteProfileProgress();
    // After the leaderboard service took them. No save.
    void ResetExpPoints();

    ExportPorfileEnvelope ExportPorofile() const;
    // Applies an envelope of this application version; saves the profile and the
    // achievements. The caller switches the language and reloads the dictionaries.
    void ImportPorofile(const ExportPorfileEnvelope& profile);

private:
    void RepairSkillLists(const char* where);
};

} // namespace tg
