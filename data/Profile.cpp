#include "data/Profile.h"

#include "data/ProfileStartLists.h"
#include "data/SaveManager.h"
#include "platform/core/Build.h"
#include "platform/core/Random.h"
#include "platform/services/LocalizationTable.h"
#include "platform/services/Reachability.h"

#include <cstdint>

namespace tg {
namespace {

template <class T>
std::vector<T>& Inner(GenericList<T>& wrapped) {
    return wrapped.list;
}
template <class T>
const std::vector<T>& Inner(const GenericList<T>& wrapped) {
    return wrapped.list;
}
template <class T>
std::vector<T>& Inner(std::vector<T>& bare) {
    return bare;
}
template <class T>
const std::vector<T>& Inner(const std::vector<T>& bare) {
    return bare;
}

// The stored fields other than lists, copied one to one between the profile and
// its save record in either direction: both name them alike.
template <class From, class To>
void CopyValues(const From& from, To& to) {
    to.user = from.user;
    to.pass = from.pass;
    to.coin = from.coin;
    to.energy = from.energy;
    to.offlineRunTime = from.offlineRunTime;
    to.stamp = from.stamp;
    to.course = from.course;
    to.language = from.language;
    to.transcripton = from.transcripton;
    to.wordArticle = from.wordArticle;
    to.keyboard = from.keyboard;
    to.dictionaryVersion = from.dictionaryVersion;
    to.music = from.music;
    to.volume = from.volume;
    to.speaker = from.speaker;
    to.speakerSpeed = from.speakerSpeed;
    to.isFirstTimeStart = from.isFirstTimeStart;
    to.effects = from.effects;
    to.isMusicMute = from.isMusicMute;
    to.isNightMode = from.isNightMode;
    to.questionVisual = from.questionVisual;
    to.isUpppercase = from.isUpppercase;
    to.showLessonUserTop = from.showLessonUserTop;
    to.notification = from.notification;
    to.screenOrientation = from.screenOrientation;
    to.lastScreenOrientation = from.lastScreenOrientation;
    to.nick = from.nick;
    to.gender = from.gender;
    to.dateOfBirth = from.dateOfBirth;
    to.trueFalseBestResult = from.trueFalseBestResult;
    to.alphabetProgressLearn = from.alphabetProgressLearn;
    to.alphabetProgressListen = from.alphabetProgressListen;
    to.alphabetLessonStarsLearn = from.alphabetLessonStarsLearn;
    to.alphabetLessonStarsListen = from.alphabetLessonStarsListen;
    to.pleaseRateGateTime = from.pleaseRateGateTime;
    to.refillOfflineGateTime = from.refillOfflineGateTime;
    to.energyRefillTime = from.energyRefillTime;
    to.crossPromoGateTime = from.crossPromoGateTime;
    to.tovrikPromoGateTime = from.tovrikPromoGateTime;
    to.notificationPermissionGateTime = from.notificationPermissionGateTime;
    to.firstStartTime = from.firstStartTime;
    to.lastSyncTime = from.lastSyncTime;
    to.recoverEmail = from.recoverEmail;
    to.heartsPerExam = from.heartsPerExam;
    to.showDeleteWords = from.showDeleteWords;
    to.energySpeedData = from.energySpeedData;
    to.energyCapacityData = from.energyCapacityData;
    to.wordFormat = from.wordFormat;
}

// The stored lists: the profile wraps them, the save record holds them bare.
// assign(target, source) decides how one list is taken.
template <class From, class To, class Assign>
void CopyLists(const From& from, To& to, Assign assign) {
    assign(Inner(to.userLevel), Inner(from.userLevel));
    assign(Inner(to.lessonProgress), Inner(from.lessonProgress));
    assign(Inner(to.wordProgress), Inner(from.wordProgress));
    assign(Inner(to.examFailStats), Inner(from.examFailStats));
    assign(Inner(to.tutorialData), Inner(from.tutorialData));
    assign(Inner(to.expPoints), Inner(from.expPoints));
    assign(Inner(to.hintUsage), Inner(from.hintUsage));
    assign(Inner(to.activeLevelList), Inner(from.activeLevelList));
    assign(Inner(to.ignoreWord), Inner(from.ignoreWord));
    assign(to.favoriteWordsHistory, from.favoriteWordsHistory);
    assign(to.randomWordsHistory, from.randomWordsHistory);
    assign(to.trueFalseWordsHistory, from.trueFalseWordsHistory);
    assign(Inner(to.oldWordsCounter), Inner(from.oldWordsCounter));
    assign(Inner(to.readyForExamGateTime), Inner(from.readyForExamGateTime));
}

} // namespace

Profile& Profile::instance() {
    static Profile profile;
    return profile;
}

Profile::Profile() {
    Initialize();
    SaveManager::SetCourseLanguage(course);
    Load();
    ChangeInterfaceLanguage(Dictionary::LanguageToCode(language));
    Dictionary& dictionary = Dictionary::instance();
    dictionary.SetWordFormat(wordFormat);
    dictionary.SetLanguage(dictionaryVersion, course, language, "");
    // The low 32 bits of the local time.
    Random::Seed(static_cast<std::uint32_t>(Clock::LocalTicks()));
}


std::int64_t Profile::UnixTimestamp() { return Clock::UnixSeconds(); }

bool Profile::IsOffline() {
    return Reachability::internetReachability() == Reachability::NetworkReachability::NotReachable;
}

std::int64_t Profile::UnixTimestampToDate(std::int64_t seconds) { return ticks::FromUnixSeconds(seconds); }

void Profile::Initialize() {
    LevelCondtionList = {
        {1, "MAIN_LEVEL_INFANT", 3},      {2, "MAIN_LEVEL_BABY", 10},      {3, "MAIN_LEVEL_PRESCHOOL", 25},
        {4, "MAIN_LEVEL_PUPIL", 50},      {5, "MAIN_LEVEL_STUDENT", 100},  {6, "MAIN_LEVEL_WORKER", 200},
        {7, "MAIN_LEVEL_TOURIST", 400},   {8, "MAIN_LEVEL_BACHELOR", 700}, {9, "MAIN_LEVEL_MASTER", 1100},
        {10, "MAIN_LEVEL_DOCTOR", 1500},
    };
    readyForExamGateTime.list = ProfileStartLists::PerSkill<ReadyForExamType>();
    activeLevelList.list = ProfileStartLists::PerSkill<ActiveLevelType>();
    userLevel.list = ProfileStartLists::PerSkill<UserLevel>();
    lessonProgress.list = ProfileStartLists::PerSkill<LessonListProgress>();
    wordProgress.list = ProfileStartLists::PerSkill<WordListProgress>();
    examFailStats.list = ProfileStartLists::PerSkill<ExamFailStatsList>();
    tutorialData.list.clear();
    hintUsage.list = ProfileStartLists::Hints();
    expPoints.list.clear();
    ignoreWord.list = ProfileStartLists::PerSkill<IgnoreWordType>();
    oldWordsCounter.list = ProfileStartLists::PerSkill<OldWordCounterType>();
}

void Profile::Load() { SaveManager::Load(ProfileSaveFile::instance(), this); }

void Profile::Save() { SaveManager::Save(ProfileSaveFile::instance(), this); }

ProfileSaveFile Profile::SaveDataTo() {
    ProfileSaveFile saveFile;
    saveFile.appVersion = Build::Version();
    CopyValues(*this, saveFile);
    CopyLists(*this, saveFile, [](auto& target, const auto& source) { target = source; });
    return saveFile;
}

void Profile::LoadDataFrom(const ProfileSaveFile& saveFile) {
    CopyValues(saveFile, *this);
    CopyLists(saveFile, *this,
              [](auto& target, const auto& source) { target = SaveDataOrDefault(source, target); });
    RepairSkillLists("Profile:LoadDataFrom()");
}

void Profile::ResetData() {
    offlineRunTime = 1800;
    coin = 500;
    energy = 3000;
    for (UserLevel& entry : userLevel.list) entry.level = 1;
    for (LessonListProgress& entry : lessonProgress.list) entry.lessonList.clear();
    for (WordListProgress& entry : wordProgress.list) entry.wordList.clear();
    for (ExamFailStatsList& entry : examFailStats.list) entry.examList.clear();
    for (IgnoreWordType& entry : ignoreWord.list) entry.wordIdList.clear();
    for (ActiveLevelType& entry : activeLevelList.list) entry.level = 0;
    expPoints.list.clear();
    favoriteWordsHistory.clear();
    randomWordsHistory.clear();
    trueFalseWordsHistory.clear();
    trueFalseBestResult = 0;
}

void Profile::ChangeInterfaceLanguage(const std::string& code) {
    if (code == "mx")
        LocalizationTable::SetCurrentLanguage("es");
    else if (code == "br")
        LocalizationTable::SetCurrentLanguage("pt");
    else
        LocalizationTable::SetCurrentLanguage(code);
}

void Profile::DeleteProfileProgress() {
    offlineRunTime = 1800;
    coin = 500;
    energy = 3000;
    userLevel.list = ProfileStartLists::PerSkill<UserLevel>();
    lessonProgress.list = ProfileStartLists::PerSkill<LessonListProgress>();
    wordProgress.list = ProfileStartLists::PerSkill<WordListProgress>();
    examFailStats.list = ProfileStartLists::PerSkill<ExamFailStatsList>();
    trueFalseBestResult = 0;
    alphabetProgressLearn.clear();
    alphabetProgressListen.clear();
    alphabetLessonStarsLearn.clear();
    alphabetLessonStarsListen.clear();
    Save();
}

void Profile::ResetExpPoints() { expPoints.list.clear(); }

ExportPorfileEnvelope Profile::ExportPorofile() const {
    ExportPorfileEnvelope envelope;
    envelope.appVersion = Build::Version();
    envelope.user = user;
    envelope.pass = pass;
    envelope.coin = coin;
    envelope.energy = energy;
    envelope.offlineRunTime = offlineRunTime;
    envelope.language = language;
    envelope.transcripton = transcripton;
    envelope.wordArticle = wordArticle;
    envelope.keyboard = keyboard;
    envelope.dictionaryVersion = dictionaryVersion;
    envelope.nick = nick;
    envelope.gender = gender;
    envelope.speaker = speaker;
    envelope.dateOfBirth = dateOfBirth;
    envelope.userLevel = userLevel.list;
    envelope.lessonProgress = lessonProgress.list;
    envelope.wordProgress = wordProgress.list;
    envelope.examFailStats = examFailStats.list;
    envelope.tutorialData = tutorialData.list;
    envelope.trueFalseBestResult = trueFalseBestResult;
    if (exportAchievements) envelope.achivementAsJson = exportAchievements();
    return envelope;
}

void Profile::ImportPorofile(const ExportPorfileEnvelope& profile) {
    user = profile.user;
    pass = profile.pass;
    coin = profile.coin;
    energy = profile.energy;
    offlineRunTime = profile.offlineRunTime;
    language = profile.language;
    transcripton = profile.transcripton;
    wordArticle = profile.wordArticle;
    keyboard = profile.keyboard;
    dictionaryVersion = profile.dictionaryVersion;
    nick = profile.nick;
    gender = profile.gender;
    speaker = profile.speaker;
    dateOfBirth = profile.dateOfBirth;
    // An empty list replaces too.
    userLevel.list = profile.userLevel;
    lessonProgress.list = profile.lessonProgress;
    wordProgress.list = profile.wordProgress;
    examFailStats.list = profile.examFailStats;
    tutorialData.list = profile.tutorialData;
    trueFalseBestResult = profile.trueFalseBestResult;
    RepairSkillLists("Profile:ImportPorofile()");
    Save();
    if (importAchievements) importAchievements(profile.achivementAsJson);
}

void Profile::RepairSkillLists(const char* where) {
    ProfileStartLists::Repair(readyForExamGateTime.list, where, "readyForExamGateTime");
    ProfileStartLists::Repair(activeLevelList.list, where, "activeLevelList");
    ProfileStartLists::Repair(userLevel.list, where, "userLevel");
    ProfileStartLists::Repair(lessonProgress.list, where, "lessonProgress");
    ProfileStartLists::Repair(wordProgress.list, where, "wordProgress");
    ProfileStartLists::Repair(examFailStats.list, where, "examFailStats");
    ProfileStartLists::Repair(ignoreWord.list, where, "ignoreWord");
    ProfileStartLists::Repair(oldWordsCounter.list, where, "oldWordsCounter");
}

} // namespace tg
