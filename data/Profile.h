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
#include "data/IJsonStore.h"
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
#include "data/WordStats.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// The learner model: settings, per-skill progress, counters, gates, tips,
// tutorial marks and the account identity. One plain object for the run: the
// application builds it at start-up through instance(), which is the start-up
// road of the learner data (tests and benchmarks get it on first use); callers
// read and write the fields directly and call Save() after a change that must
// last. Main thread only.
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
    // Not stored: an import or a restore brought another learner in this run,
    // whose values a late first start's initial values must not overwrite.
    bool replacedThisRun = false;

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
    // The device reports no internet reachability.
    static bool IsOffline();
    // This device's id for the account service: random, made once and kept in the data folder.
    static constexpr const char* DeviceIdFileName = "device_id.txt";
    static std::string GetDeviceUniqueIdentifier();

    // Builds the ladder and the wrapped lists; the constructor's step.
    void Initialize();
    void Load();
    void Save();

    ProfileSaveFile SaveDataTo() override;
    // The text of SaveDataTo's record, written from the profile's own lists.
    std::string SaveJson(bool indented) override;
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
    // The interface language, word format and dictionaries of the native
    // language and course, as the start-up sets them; again after a restore or an import.
    void ApplyLanguage() const;
    // The learner's delete-progress action: economy, levels, results, word
    // records, exam failures, the true-or-false best and the alphabet texts
    // start again; account, settings, gates and the rest stay. Saves.
    void DeleteProfileProgress();
    // Takes away the points the leaderboard service has counted, per skill,
    // lesson and day, so that points earned since stay. No save.
    void SubtractExpPoints(const std::vector<ExpPointsType>& sent);

    ExportPorfileEnvelope ExportPorofile() const;
    // Applies an envelope of this application version; saves the profile and the
    // achievements. The caller switches the language and reloads the dictionaries.
    void ImportPorofile(const ExportPorfileEnvelope& profile);

    // Economy, gates, tips, tutorial marks, voice and the alphabet texts. None
    // of these saves the profile.
    // Energy capacity and refill speed read the remote values on every call.
    float GetEnergyMaxCapacityFactor() const;
    float GetEnergyRefillSpeedFactor() const;
    int GetEnergyMaxCapacity(float plusFcator) const;
    float GetEnergyRefillSpeed(float plusFactor) const; // points per hour
    // Points regained since energyRefillTime, never above capacity nor below 0.
    int GetEnergyAutoRefill() const;
    // Local ticks at which that many points are regained; the last date-time
    // when the refill speed is not positive.
    std::int64_t GetEnergyAutoRefillDateTime(int amount) const;
    void UpdateEnergyAutoRefillTime();
    bool IsEnergyAutoRefillCompleted() const;
    // Days since the first start, rounded up.
    int GetUserAgeInDays() const;

    // A gate holds the local ticks before which its prompt must not show; 0 is
    // always due. Lock sets it to now plus the minutes; Init tells it is armed.
    bool IsPleaseRateTime() const;
    void LockPleaseRate(float duration);
    bool IsReadyForExamTime(SkillType skill) const;
    void LockReadyForExamTime(SkillType skill, float duration);
    bool IsCrossPromoInit() const;
    bool IsCrossPromoTime() const;
    void LockCrossPromo(int duration);
    bool IsTovrikPromoInit() const;
    bool IsTovrikPromoTime() const;
    void LockTovrikPromo(int duration);
    bool IsNotificationPermissionInit() const;
    bool IsNotificationPermissionTime() const;
    void LockNotificationPermission(int duration);

    // Loading tips come in one shuffled order until all were shown.
    std::string GetRandomHint();
    std::string GetLastHint() const;

    bool IsTutorialCompleted(const std::string& name) const;
    void MarkTutorialAsCompleted(const std::string& name);
    void MarkTutorialAsIncomplete(const std::string& name);

    // The voice and the music to play; Random settings draw from the shared
    // generator on each call.
    SpeakerType GetSpeaker() const;
    MusicType GetMusic() const;

    // The alphabet trainer's texts, kept for Learn and Listen only.
    void SaveAlphabetProgress(SkillType skill, const IJsonStore& alphabetProgress);
    void LoadAlphabetProgress(SkillType skill, IJsonStore& alphabetProgress) const;
    void SaveAlphabetLessonStars(SkillType skill, const IJsonStore& lessonStarsLogger);
    void LoadAlphabetLessonStars(SkillType skill, IJsonStore& lessonStarsLogger) const;

    // Progress, review schedule and scores. Reads of a skill without an entry
    // give the start record's values; writes to it do nothing. No save.
    int GetUserLevel(SkillType skill) const;
    void SetUserLevel(SkillType skill, int level);
    int GetActiveLevel(SkillType skill) const;
    void SetActiveLevel(SkillType skill, int level);
    // Copies of the stored records; one that is not stored comes back fresh with
    // the id. Callers change the copy and store it back.
    LessonProgress GetLessonProgress(SkillType skill, int id) const;
    void SetLessonProgress(SkillType skill, int id, const LessonProgress& lessonProgress);
    WordProgress GetWordProgress(SkillType skill, std::string_view id) const;
    void SetWordProgress(SkillType skill, std::string_view id, const WordProgress& wordProgress);
    // An answer within 60 s after the last counted one is not counted again; an
    // answer before it (the clock went back) is.
    void IncWordProgressCorrect(SkillType skill, std::string_view id);
    void IncWordProgressWrong(SkillType skill, std::string_view id);
    void UpdateWordMistakeStatus(SkillType skill, std::string_view id, bool isMistake);
    // reset: back to step 1, or to masteredStepIndex from above it; else one step up.
    void UpdateWordReviewStep(SkillType skill, std::string_view id, bool reset);
    // Minutes separated by single spaces; false, and no change, unless every
    // piece is a 32-bit integer.
    bool SetReviewStepList(std::string_view stepListString);
    std::string ExtractTranscription(const DictionaryWord& word, bool ignoreNoneMode) const;
    // Reviews left today; the remote "old_words_per_day" replaces the argument
    // while ready. Resets the day's count once its reset time has passed.
    int GetOldWordCounter(SkillType skill, int oldWordsPerDay);
    void IncOldWordCounter(SkillType skill);
    float GetWordProgressInPercent(SkillType skill, std::string_view id) const;
    // The mean share of right answers; 0 for an empty list.
    float GetLessonProgressNormalized(SkillType skill, const std::vector<DictionaryWord>& wordList) const;
    float GetLessonProgressNormalized(SkillType skill, const std::vector<std::string>& wordIdList) const;
    // Right answers among the last five of each word, as a whole percentage
    // rounded up; 0 for an empty list.
    int GetLevelRealProgressScore(SkillType skill, const std::vector<DictionaryWord>& wordList) const;
    // Each course word's best share among the skills, summed.
    float GetSkillScore(const std::vector<SkillType>& skillList) const;
    WordStats GetWordStats(SkillType skill, const std::vector<std::string>& wordIdList) const;
    // Course lessons of the map's levels at 100 in any of the skills.
    int GetLessonsMasteredCount(const std::vector<SkillType>& skillList) const;
    // Per skill, lesson id (an exam: minus the level) and local day.
    void AddExpPoints(SkillType skill, int id, std::int64_t points);
    const GenericList<ExpPointsType>& GetExpPoints() const;
    float GetExamFailedCount(SkillType skill, int level) const;
    // A level without an entry starts at 1 point, whatever the value.
    void IncExamFailedCount(SkillType skill, int level, float value);
    bool IsShowLessonUserTop() const;
    void SetShowLessonUserTop(bool value);

    // Custom-lesson word pickers, word histories and ignored words. The pickers
    // leave out records whose word left the course dictionary and draw their
    // shuffles from the shared generator. No save.
    std::vector<WordProgress> RemoveUnexistingWord(const std::vector<WordProgress>& wordList) const;
    // Fresh words first, then words of the history; limit 0 gives all favourites
    // but no random words.
    std::vector<std::string> GetFavoriteWordIdList(SkillType skill, int limit) const;
    std::vector<std::string> GetRandomWordIdList(SkillType skill, int limit) const;
    // Shuffled; limit 0 or below gives all.
    std::vector<std::string> GetMistakesWordIdList(SkillType skill, int limit) const;
    // Answered words with at most 0.4 of the history right.
    std::vector<std::string> GetDifficultWordIdList(SkillType skill, int limit) const;
    // Due words, lowest steps first up to 20 % more than limit, then shuffled and
    // cut to limit; a negative limit gives every due word.
    std::vector<std::string> GetOldWordIdList(SkillType skill, int limit) const;
    // Refills wordIds with its shuffled ids outside the history, then those in it,
    // up to limit ids (a negative limit counts as 0).
    static std::vector<std::string>& ExcludeUsedWords(std::vector<std::string>& wordIds, int limit,
                                                      const std::function<bool(const std::string&)>& IsWordInHistory);
    void AddFavoriteWordToHistory(const std::string& wordId);
    bool IsFavoriteWordInHistory(std::string_view wordId) const;
    void ResetFavoriteWordsHistory();
    void AddRandomWordToHistory(const std::string& wordId);
    bool IsRandomWordInHistory(std::string_view wordId) const;
    void ResetRandomWordsHistory();
    void AddTrueFalseWordToHistory(const std::string& wordId);
    bool IsTrueFalseWordInHistory(std::string_view wordId) const;
    void ResetTrueFalseWordsHistory();
    // One ignored set for every skill, kept in the Learn entry.
    void AddIgnoreWord(SkillType skill, const std::string& wordId);
    void DeleteIgnoreWord(SkillType skill, std::string_view wordId);
    bool IsIgnoreWord(SkillType skill, std::string_view wordId) const;
    int GetIngoreWordCount(SkillType skill) const;

private:
    void RepairSkillLists(const char* where);
};

} // namespace tg
