#include "data/Dictionary.h"
#include "data/RemoteValues.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

namespace tg {
namespace {

bool IsNoun(std::string_view pos) { return pos == "n"; }

// The same draws and order as shuffling the records themselves, but a record
// of nine texts is far dearer to swap than an index: each moves only once.
void ShuffleRecords(std::vector<DictionaryWord>& words) {
    std::vector<std::size_t> order(words.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    Dictionary::ShuffleList(order);
    std::vector<DictionaryWord> shuffled;
    shuffled.reserve(words.size());
    for (std::size_t from : order) shuffled.push_back(std::move(words[from]));
    words.swap(shuffled);
}

} // namespace

std::vector<std::string> Dictionary::GetAnswerWordIdList(std::vector<DictionaryWord>& courseWordList,
                                                         const std::vector<DictionaryWord>& nativeWordList,
                                                         std::string_view questionWordId, int amount) {
    static const DictionaryWord None;
    const DictionaryWord* question = GetWordById(courseWordList, questionWordId);
    const DictionaryWord* translation = GetWordById(nativeWordList, questionWordId);
    if (!question || !translation)
        Log::Error("Dictionary:GetAnswerWordIdList() word #" + std::string(questionWordId) +
                   " is missing from the word lists");
    // Copies: the course list is reordered below.
    const std::string name = (question ? question : &None)->name;
    const std::string trn = (question ? question : &None)->trn;
    const std::string pos = (question ? question : &None)->pos;
    const std::string& nativeName = (translation ? translation : &None)->name;

    // The answer itself, its homographs, words with the same translation and
    // words that sound the same would all be right answers too.
    std::vector<std::string> excluded{std::string(questionWordId)};
    for (const auto& word : courseWordList)
        if (word.name == name) excluded.push_back(word.id);
    for (const auto& word : nativeWordList)
        if (word.name == nativeName) excluded.push_back(word.id);
    for (const auto& word : courseWordList)
        if (word.trn == trn) excluded.push_back(word.id);
    const auto isExcluded = [&excluded](std::string_view id) {
        return std::find(excluded.begin(), excluded.end(), id) != excluded.end();
    };

    std::vector<std::string> result;
    const auto take = [&](std::string_view id) {
        if (static_cast<int>(result.size()) >= amount) return false;
        if (!isExcluded(id)) result.emplace_back(id);
        return true;
    };

    if (RemoteValues::Boolean("answers_same_pos", false)) {
        // Distractors of the same kind as the answer are the harder ones.
        std::vector<std::string_view> samePos, otherNonNoun, rest;
        for (const auto& word : courseWordList) {
            if (word.pos == pos)
                samePos.push_back(word.id);
            else if (!IsNoun(pos) && !IsNoun(word.pos))
                otherNonNoun.push_back(word.id);
            else
                rest.push_back(word.id);
        }
        ShuffleList(samePos);
        ShuffleList(otherNonNoun);
        ShuffleList(rest);
        for (const auto* group : {&samePos, &otherNonNoun, &rest})
            for (std::string_view id : *group)
                if (!take(id)) return result;
    } else {
        ShuffleRecords(courseWordList);
        for (const auto& word : courseWordList)
            if (!take(word.id)) return result;
    }
    return result;
}

} // namespace tg
