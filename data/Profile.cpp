#include "data/Profile.h"

#include "data/ProfileStartLists.h"
#include "data/SaveManager.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Random.h"
#include "platform/services/LocalizationTable.h"
#include "platform/services/Reachability.h"
#include "platform/services/StoredId.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace tg {
namespace {

// The profile wraps some of its lists; the save record and the export hold them bare.
template <class T>
std::vector<T>& Inner(GenericList<T>& wrapped) {
    return wrapped.list;
}
template <class T>
const std::vector<T>& Inner(const GenericList<T>& wrapped) {
    return wrapped.list;
}
template <class T>
T& Inner(T& bare) {
    return bare;
}

// The save record's fields read where they are in the profile: a save of a
// well-used profile then copies none of its thousands of word records. Each
// field has the record's own type, so the text is the record's byte for byte.
struct StoredView {
    Profile& profile;
    template <class V>
    void Fields(V& v) {
        const std::string appVersion = Build::Version();
        v("appVersion", appVersion);
#define TG_VIEW_FIELD(name, travel)                                                                          \
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(Inner(profile.name))>,                        \
                                 decltype(ProfileSaveFile::name)>);                                         \
    v(#name, std::as_const(Inner(profile.name)));
        TG_PROFILE_STORED_FIELDS(TG_VIEW_FIELD)
#undef TG_VIEW_FIELD
    }
};

template <class T>
constexpr bool IsList = false;
template <class T>
constexpr bool IsList<std::vector<T>> = true;

} // namespace

Profile& Profile::instance() {
    static Profile profile;
    return profile;
}

Profile::Profile() {
    Initialize();
    SaveManager::SetCourseLanguage(course);
    Load();
    ApplyLanguage();
    // The low 32 bits of the local time.
    Random::Seed(static_cast<std::uint32_t>(Clock::LocalTicks()));
}


void Profile::ApplyLanguage() const {
    ChangeInterfaceLanguage(Dictionary::LanguageToCode(language));
    Dictionary& dictionary = Dictionary::instance();
    dictionary.SetWordFormat(wordFormat);
    dictionary.SetLanguage(dictionaryVersion, course, language, "");
}

std::int64_t Profile::UnixTimestamp() { return Clock::UnixSeconds(); }

bool Profile::IsOffline() {
    return Reachability::internetReachability() == Reachability::NetworkReachability::NotReachable;
}

std::string Profile::GetDeviceUniqueIdentifier() {
    return StoredId::LoadOrCreate(DataFolder::File(DeviceIdFileName), "Profile:GetDeviceUniqueIdentifier()");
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
#define TG_SAVE_FIELD(name, travel) saveFile.name = Inner(name);
    TG_PROFILE_STORED_FIELDS(TG_SAVE_FIELD)
#undef TG_SAVE_FIELD
    return saveFile;
}

std::string Profile::SaveJson(bool indented) { return Json::Write(StoredView{*this}, indented); }

void Profile::LoadDataFrom(const ProfileSaveFile& saveFile) {
    // A stored list without elements leaves the current one in place.
    const auto take = [](auto& target, const auto& stored) {
        if constexpr (IsList<std::remove_cvref_t<decltype(stored)>>)
            target = SaveDataOrDefault(stored, target);
        else
            target = stored;
    };
#define TG_LOAD_FIELD(name, travel) take(Inner(name), saveFile.name);
    TG_PROFILE_STORED_FIELDS(TG_LOAD_FIELD)
#undef TG_LOAD_FIELD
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

void Profile::SubtractExpPoints(const std::vector<ExpPointsType>& sent) {
    for (const ExpPointsType& counted : sent) {
        auto& list = expPoints.list;
        const auto it = std::find_if(list.begin(), list.end(), [&](const ExpPointsType& record) {
            return record.skill == counted.skill && record.id == counted.id && record.date == counted.date;
        });
        if (it == list.end()) continue;
        it->expPoints -= counted.expPoints;
        if (it->expPoints <= 0) list.erase(it);
    }
}

// Only the fields that travel take part in a transfer.
#define TG_TRANSFER_Stays(to, from)
#define TG_TRANSFER_Travels(to, from) Inner(to) = Inner(from);
#define TG_TRANSFER(to, from, travel) TG_TRANSFER_##travel(to, from)

ExportPorfileEnvelope Profile::ExportPorofile() const {
    ExportPorfileEnvelope envelope;
    envelope.appVersion = Build::Version();
#define TG_EXPORT_FIELD(name, travel) TG_TRANSFER(envelope.name, name, travel)
    TG_PROFILE_STORED_FIELDS(TG_EXPORT_FIELD)
#undef TG_EXPORT_FIELD
    if (exportAchievements) envelope.achivementAsJson = exportAchievements();
    return envelope;
}

void Profile::ImportPorofile(const ExportPorfileEnvelope& profile) {
    // An empty list replaces too.
#define TG_IMPORT_FIELD(name, travel) TG_TRANSFER(name, profile.name, travel)
    TG_PROFILE_STORED_FIELDS(TG_IMPORT_FIELD)
#undef TG_IMPORT_FIELD
    RepairSkillLists("Profile:ImportPorofile()");
    replacedThisRun = true;
    Save();
    if (importAchievements) importAchievements(profile.achivementAsJson);
}

#undef TG_TRANSFER
#undef TG_TRANSFER_Travels
#undef TG_TRANSFER_Stays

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
