#include "data/Profile.h"
#include "data/ProfileLookup.h"
#include "data/RemoteValues.h"
#include "data/WordProgressRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Saturating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tg {
namespace {

using SkillType = Profile::SkillType;

constexpr std::size_t historyLength = 5;
constexpr std::int64_t answerRepeatTicks = 60 * ticks::PerSecond;

template <class List>
auto* FindExam(List& list, int level) {
    return FindFirst(list, [level](const ExamFailStats& exam) { return exam.level == level; });
}

const WordProgress* StoredWord(const Profile& profile, SkillType skill, std::string_view id) {
    const WordListProgress* entry = FindSkillEntry(profile.wordProgress.list, skill);
    return entry ? FindById(entry->wordList, id) : nullptr;
}

void CountAnswer(Profile& profile, SkillType skill, std::string_view id, bool correct) {
    WordProgress word = profile.GetWordProgress(skill, id);
    const std::int64_t now = Clock::UtcTicks();
    // A stamp ahead of the clock must not freeze the word until the clock catches up.
    const std::int64_t elapsed = WordProgressRules::TicksSince(word.uTimestamp, now);
    if (elapsed >= 0 && elapsed <= answerRepeatTicks) return;
    if (correct) {
        word.counter = word.counter < 0 ? 0 : Saturating::Add(word.counter, 1);
        Saturating::Increment(word.correct);
    } else {
        word.counter = word.counter > 0 ? 0 : Saturating::Add(word.counter, -1);
        Saturating::Increment(word.wrong);
    }
    word.uTimestamp = ticks::ToUnixSeconds(now);
    word.history.push_back(correct ? 1 : 0);
    if (word.history.size() > historyLength)
        word.history.erase(word.history.begin(), word.history.end() - historyLength);
    profile.SetWordProgress(skill, id, word);
}

template <class List, class IdOf>
float MeanShare(const Profile& profile, SkillType skill, const List& list, IdOf idOf) {
    if (list.empty()) return 0;
    float sum = 0;
    for (const auto& item : list) sum += profile.GetWordProgressInPercent(skill, idOf(item));
    const float mean = sum / static_cast<float>(list.size());
    return mean > 0 ? mean : 0;
}

} // namespace

int Profile::GetUserLevel(SkillType skill) const {
    const UserLevel* entry = FindSkillEntry(userLevel.list, skill);
    return entry ? entry->level : UserLevel{}.level;
}

void Profile::SetUserLevel(SkillType skill, int level) {
    if (UserLevel* entry = FindSkillEntry(userLevel.list, skill)) entry->level = level;
}

int Profile::GetActiveLevel(SkillType skill) const {
    const ActiveLevelType* entry = FindSkillEntry(activeLevelList.list, skill);
    return entry ? entry->level : 0;
}

void Profile::SetActiveLevel(SkillType skill, int level) {
    if (ActiveLevelType* entry = FindSkillEntry(activeLevelList.list, skill)) entry->level = level;
}

LessonProgress Profile::GetLessonProgress(SkillType skill, int id) const {
    const LessonListProgress* entry = FindSkillEntry(lessonProgress.list, skill);
    const LessonProgress* stored = entry ? FindById(entry->lessonList, id) : nullptr;
    return stored ? *stored : LessonProgress{.id = id};
}

void Profile::SetLessonProgress(SkillType skill, int id, const LessonProgress& record) {
    LessonListProgress* entry = FindSkillEntry(lessonProgress.list, skill);
    if (!entry) return;
    if (LessonProgress* stored = FindById(entry->lessonList, id))
        *stored = record;
    else
        entry->lessonList.push_back(record);
}

WordProgress Profile::GetWordProgress(SkillType skill, std::string_view id) const {
    const WordProgress* stored = StoredWord(*this, skill, id);
    return stored ? *stored : WordProgress{.id = std::string(id)};
}

void Profile::SetWordProgress(SkillType skill, std::string_view id, const WordProgress& record) {
    WordListProgress* entry = FindSkillEntry(wordProgress.list, skill);
    if (!entry) return;
    if (WordProgress* stored = FindById(entry->wordList, id))
        *stored = record;
    else
        entry->wordList.push_back(record);
}

void Profile::IncWordProgressCorrect(SkillType skill, std::string_view id) { CountAnswer(*this, skill, id, true); }

void Profile::IncWordProgressWrong(SkillType skill, std::string_view id) { CountAnswer(*this, skill, id, false); }

void Profile::UpdateWordMistakeStatus(SkillType skill, std::string_view id, bool isMistake) {
    WordProgress word = GetWordProgress(skill, id);
    word.isMistake = isMistake;
    SetWordProgress(skill, id, word);
}

void Profile::UpdateWordReviewStep(SkillType skill, std::string_view id, bool reset) {
    WordProgress word = GetWordProgress(skill, id);
    if (reset)
        word.reviewStep = word.reviewStep > masteredStepIndex ? masteredStepIndex : 1;
    else
        Saturating::Increment(word.reviewStep);
    word.reviewTime = UnixTimestamp();
    SetWordProgress(skill, id, word);
}

bool Profile::SetReviewStepList(std::string_view stepListString) {
    std::vector<int> steps;
    for (std::size_t start = 0;;) {
        const std::size_t end = stepListString.find(' ', start);
        std::int64_t step = 0;
        if (!Format::ParseInt64(stepListString.substr(start, end - start), step) ||
            step < std::numeric_limits<int>::min() || step > std::numeric_limits<int>::max())
            return false;
        steps.push_back(static_cast<int>(step));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    reviewStepList = std::move(steps);
    return true;
}

std::string Profile::ExtractTranscription(const DictionaryWord& word, bool ignoreNoneMode) const {
    using Transcription = Dictionary::TranscriptionType;
    Transcription mode = transcripton;
    if (ignoreNoneMode && mode == Transcription::None) mode = Transcription::Phonetic;
    switch (mode) {
    case Transcription::Native: return word.trn_native.empty() ? word.trn : word.trn_native;
    case Transcription::Phonetic: return word.trn;
    case Transcription::None: break;
    }
    return "";
}

int Profile::GetOldWordCounter(SkillType skill, int oldWordsPerDay) {
    const int quota = RemoteValues::Int32("old_words_per_day", oldWordsPerDay);
    int counter = 0;
    if (OldWordCounterType* entry = FindSkillEntry(oldWordsCounter.list, skill)) {
        const std::int64_t now = Clock::LocalTicks();
        if (entry->resetTime < now) {
            const ticks::DateParts today = ticks::ToDate(now);
            entry->counter = 0;
            entry->resetTime = ticks::FromDate(today.year, today.month, today.day) + ticks::PerDay + ticks::PerHour;
        }
        counter = entry->counter;
    }
    return static_cast<int>(std::max<std::int64_t>(0, std::int64_t{quota} - counter));
}

void Profile::IncOldWordCounter(SkillType skill) {
    if (OldWordCounterType* entry = FindSkillEntry(oldWordsCounter.list, skill)) Saturating::Increment(entry->counter);
}

float Profile::GetWordProgressInPercent(SkillType skill, std::string_view id) const {
    const WordProgress* stored = StoredWord(*this, skill, id);
    return stored ? WordProgressRules::Share(*stored) : 0;
}

float Profile::GetLessonProgressNormalized(SkillType skill, const std::vector<DictionaryWord>& wordList) const {
    return MeanShare(*this, skill, wordList, [](const DictionaryWord& word) -> std::string_view { return word.id; });
}

float Profile::GetLessonProgressNormalized(SkillType skill, const std::vector<std::string>& wordIdList) const {
    return MeanShare(*this, skill, wordIdList, [](const std::string& id) -> std::string_view { return id; });
}

int Profile::GetLevelRealProgressScore(SkillType skill, const std::vector<DictionaryWord>& wordList) const {
    if (wordList.empty()) return 0;
    std::int64_t rightAnswers = 0;
    for (const DictionaryWord& word : wordList)
        if (const WordProgress* stored = StoredWord(*this, skill, word.id))
            rightAnswers += WordProgressRules::HistorySum(*stored);
    // ceil(rightAnswers / 5 / words * 100) in integers: in floats three right
    // answers of one word make 60.000002 and so 61.
    const auto words = static_cast<std::int64_t>(wordList.size());
    const std::int64_t scaled = rightAnswers * (100 / static_cast<std::int64_t>(historyLength));
    if (scaled <= 0) return 0;
    return static_cast<int>(std::min<std::int64_t>((scaled + words - 1) / words, std::numeric_limits<int>::max()));
}

float Profile::GetSkillScore(const std::vector<SkillType>& skillList) const {
    std::vector<float> shares; // in the order the ids came in
    std::unordered_map<std::string_view, std::size_t> indexOf;
    for (SkillType skill : skillList) {
        const WordListProgress* entry = FindSkillEntry(wordProgress.list, skill);
        if (!entry) continue;
        for (const WordProgress* word : WordProgressRules::InCourse(entry->wordList)) {
            const float share = WordProgressRules::Share(*word);
            const auto [it, added] = indexOf.try_emplace(word->id, shares.size());
            if (added)
                shares.push_back(share);
            else
                shares[it->second] = std::max(shares[it->second], share);
        }
    }
    float score = 0;
    for (float share : shares) score += share;
    return score;
}

WordStats Profile::GetWordStats(SkillType skill, const std::vector<std::string>& wordIdList) const {
    WordStats stats;
    for (const std::string& id : wordIdList) {
        const WordProgress* word = StoredWord(*this, skill, id);
        if (word && WordProgressRules::CompareShare(*word, 4, 5) >= 0)
            ++stats.mastered;
        else if (word && WordProgressRules::CompareShare(*word, 2, 5) >= 0)
            ++stats.learning;
        else
            ++stats.strugling;
    }
    return stats;
}

int Profile::GetLessonsMasteredCount(const std::vector<SkillType>& skillList) const {
    const Dictionary& dictionary = Dictionary::instance();
    const int maxLevel = dictionary.GetMaxLevel();
    std::unordered_set<int> mastered;
    for (const DictionaryLesson& lesson : dictionary.GetDictionary(Dictionary::SourceType::Course)) {
        if (lesson.level < 1 || lesson.level > maxLevel) continue;
        for (SkillType skill : skillList) {
            const LessonListProgress* entry = FindSkillEntry(lessonProgress.list, skill);
            const LessonProgress* stored = entry ? FindById(entry->lessonList, lesson.id) : nullptr;
            if (stored && stored->progress == 100) {
                mastered.insert(lesson.id);
                break;
            }
        }
    }
    return static_cast<int>(mastered.size());
}

void Profile::AddExpPoints(SkillType skill, int id, std::int64_t points) {
    const std::string date = Format::Date(Clock::LocalTicks(), "yyyy-MM-dd");
    const auto it = std::find_if(expPoints.list.begin(), expPoints.list.end(), [&](const ExpPointsType& record) {
        return record.skill == skill && record.id == id && record.date == date;
    });
    if (it != expPoints.list.end())
        it->expPoints = Saturating::Add(it->expPoints, points);
    else
        expPoints.list.push_back({skill, id, date, points});
}

const GenericList<ExpPointsType>& Profile::GetExpPoints() const { return expPoints; }

float Profile::GetExamFailedCount(SkillType skill, int level) const {
    const ExamFailStatsList* entry = FindSkillEntry(examFailStats.list, skill);
    const ExamFailStats* exam = entry ? FindExam(entry->examList, level) : nullptr;
    return exam ? exam->count : 0;
}

void Profile::IncExamFailedCount(SkillType skill, int level, float value) {
    ExamFailStatsList* entry = FindSkillEntry(examFailStats.list, skill);
    if (!entry) return;
    if (ExamFailStats* exam = FindExam(entry->examList, level))
        exam->count += value;
    else
        entry->examList.push_back({level, 1});
}

bool Profile::IsShowLessonUserTop() const { return showLessonUserTop; }

void Profile::SetShowLessonUserTop(bool value) { showLessonUserTop = value; }

} // namespace tg
