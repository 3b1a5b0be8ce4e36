#include "data/Profile.h"
#include "data/ProfileLookup.h"
#include "data/WordProgressRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace tg {
namespace {

using SkillType = Profile::SkillType;

std::vector<const WordProgress*> ExistingWords(const Profile& profile, SkillType skill) {
    const WordListProgress* entry = FindSkillEntry(profile.wordProgress.list, skill);
    return entry ? WordProgressRules::InCourse(entry->wordList) : std::vector<const WordProgress*>{};
}

// The ids of the skill's existing records that pass, in stored order.
template <class Keep>
std::vector<std::string> ExistingIds(const Profile& profile, SkillType skill, Keep keep) {
    const std::vector<const WordProgress*> words = ExistingWords(profile, skill);
    std::vector<std::string> ids;
    ids.reserve(words.size());
    for (const WordProgress* word : words)
        if (keep(*word)) ids.push_back(word->id);
    return ids;
}

std::vector<std::string> ShuffledPrefix(std::vector<std::string> ids, int limit) {
    Dictionary::ShuffleList(ids);
    if (limit > 0 && ids.size() > static_cast<std::size_t>(limit)) ids.resize(static_cast<std::size_t>(limit));
    return ids;
}

// The history is asked once per candidate; a set keeps a long history cheap.
std::vector<std::string> FreshFirst(std::vector<std::string> ids, int limit, const std::vector<std::string>& history) {
    const std::unordered_set<std::string_view> used(history.begin(), history.end());
    Profile::ExcludeUsedWords(ids, limit, [&used](const std::string& id) { return used.contains(id); });
    return ids;
}

// The one ignored set lives in the Learn entry.
template <class P>
auto* IgnoredSet(P& profile) {
    return FindSkillEntry(profile.ignoreWord.list, SkillType::Learn);
}

} // namespace

std::vector<WordProgress> Profile::RemoveUnexistingWord(const std::vector<WordProgress>& wordList) const {
    std::vector<WordProgress> existing;
    existing.reserve(wordList.size());
    for (const WordProgress* word : WordProgressRules::InCourse(wordList)) existing.push_back(*word);
    return existing;
}

std::vector<std::string> Profile::GetFavoriteWordIdList(SkillType skill, int limit) const {
    std::vector<std::string> ids = ExistingIds(*this, skill, [](const WordProgress& word) { return word.isFavorite; });
    if (limit == 0) limit = static_cast<int>(ids.size());
    return FreshFirst(std::move(ids), limit, favoriteWordsHistory);
}

std::vector<std::string> Profile::GetRandomWordIdList(SkillType skill, int limit) const {
    return FreshFirst(ExistingIds(*this, skill, [](const WordProgress&) { return true; }), limit, randomWordsHistory);
}

std::vector<std::string> Profile::GetMistakesWordIdList(SkillType skill, int limit) const {
    return ShuffledPrefix(ExistingIds(*this, skill, [](const WordProgress& word) { return word.isMistake; }), limit);
}

std::vector<std::string> Profile::GetDifficultWordIdList(SkillType skill, int limit) const {
    return ShuffledPrefix(ExistingIds(*this, skill,
                                      [](const WordProgress& word) {
                                          return !word.history.empty() &&
                                                 WordProgressRules::CompareShare(word, 2, 5) <= 0;
                                      }),
                          limit);
}

std::vector<std::string> Profile::GetOldWordIdList(SkillType skill, int limit) const {
    std::vector<const WordProgress*> words = ExistingWords(*this, skill);
    std::erase_if(words, [](const WordProgress* word) { return word->reviewStep == 0; });
    // Stable, so that equal steps keep the stored order.
    std::stable_sort(words.begin(), words.end(),
                     [](const WordProgress* a, const WordProgress* b) { return a->reviewStep < b->reviewStep; });
    // Up to 20 % more than asked, so that the shuffle has a choice.
    const std::int64_t cap =
        std::int64_t{limit} + static_cast<std::int64_t>(Rounding::RoundHalfEven(static_cast<float>(limit) * 0.2f));
    const std::int64_t now = Clock::UtcTicks();
    std::vector<std::string> ids;
    for (const WordProgress* word : words) {
        if (limit >= 0 && static_cast<std::int64_t>(ids.size()) >= cap) break;
        if (WordProgressRules::IsDue(*word, reviewStepList, now)) ids.push_back(word->id);
    }
    Dictionary::ShuffleList(ids);
    if (limit >= 0 && ids.size() > static_cast<std::size_t>(limit)) ids.resize(static_cast<std::size_t>(limit));
    return ids;
}

std::vector<std::string>& Profile::ExcludeUsedWords(std::vector<std::string>& wordIds, int limit,
                                                    const std::function<bool(const std::string&)>& IsWordInHistory) {
    std::vector<std::string> fresh;
    std::vector<std::string> used;
    fresh.reserve(wordIds.size());
    used.reserve(wordIds.size());
    for (std::string& id : wordIds) {
        std::vector<std::string>& part = IsWordInHistory(id) ? used : fresh;
        part.push_back(std::move(id));
    }
    Dictionary::ShuffleList(fresh);
    Dictionary::ShuffleList(used);
    const std::size_t wanted = limit > 0 ? static_cast<std::size_t>(limit) : 0;
    wordIds.clear();
    for (std::vector<std::string>* part : {&fresh, &used}) {
        const std::size_t take = std::min(wanted - wordIds.size(), part->size());
        std::move(part->begin(), part->begin() + static_cast<std::ptrdiff_t>(take), std::back_inserter(wordIds));
    }
    return wordIds;
}

void Profile::AddFavoriteWordToHistory(const std::string& wordId) { favoriteWordsHistory.push_back(wordId); }

bool Profile::IsFavoriteWordInHistory(std::string_view wordId) const {
    return std::ranges::find(favoriteWordsHistory, wordId) != favoriteWordsHistory.end();
}

void Profile::ResetFavoriteWordsHistory() { favoriteWordsHistory.clear(); }

void Profile::AddRandomWordToHistory(const std::string& wordId) { randomWordsHistory.push_back(wordId); }

bool Profile::IsRandomWordInHistory(std::string_view wordId) const {
    return std::ranges::find(randomWordsHistory, wordId) != randomWordsHistory.end();
}

void Profile::ResetRandomWordsHistory() { randomWordsHistory.clear(); }

void Profile::AddTrueFalseWordToHistory(const std::string& wordId) { trueFalseWordsHistory.push_back(wordId); }

bool Profile::IsTrueFalseWordInHistory(std::string_view wordId) const {
    return std::ranges::find(trueFalseWordsHistory, wordId) != trueFalseWordsHistory.end();
}

void Profile::ResetTrueFalseWordsHistory() { trueFalseWordsHistory.clear(); }

// The ignored set is one for all skills, so the skill is not consulted: a word
// deleted in Listen is gone from Learn and Write too, and counts against every
// skill's delete limit.
void Profile::AddIgnoreWord(SkillType, const std::string& wordId) {
    IgnoreWordType* set = IgnoredSet(*this);
    if (!set) return;
    if (const auto it = std::ranges::find(set->wordIdList, wordId); it != set->wordIdList.end())
        set->wordIdList.erase(it);
    set->wordIdList.push_back(wordId);
}

void Profile::DeleteIgnoreWord(SkillType, std::string_view wordId) {
    IgnoreWordType* set = IgnoredSet(*this);
    if (!set) return;
    if (const auto it = std::ranges::find(set->wordIdList, wordId); it != set->wordIdList.end())
        set->wordIdList.erase(it);
}

bool Profile::IsIgnoreWord(SkillType, std::string_view wordId) const {
    const IgnoreWordType* set = IgnoredSet(*this);
    return set && std::ranges::find(set->wordIdList, wordId) != set->wordIdList.end();
}

int Profile::GetIngoreWordCount(SkillType) const {
    const IgnoreWordType* set = IgnoredSet(*this);
    return set ? static_cast<int>(set->wordIdList.size()) : 0;
}

} // namespace tg
