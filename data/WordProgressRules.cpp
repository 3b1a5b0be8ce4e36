#include "data/WordProgressRules.h"

#include "data/Dictionary.h"
#include "platform/core/Clock.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace tg {

std::int64_t WordProgressRules::HistorySum(const WordProgress& word) {
    return std::accumulate(word.history.begin(), word.history.end(), std::int64_t{0});
}

float WordProgressRules::Share(const WordProgress& word) {
    if (word.history.empty()) return 0;
    return static_cast<float>(HistorySum(word)) / static_cast<float>(word.history.size());
}

std::strong_ordering WordProgressRules::CompareShare(const WordProgress& word, int numerator, int denominator) {
    if (word.history.empty()) return 0 <=> numerator;
    return HistorySum(word) * denominator <=> static_cast<std::int64_t>(word.history.size()) * numerator;
}

std::int64_t WordProgressRules::TicksSince(std::int64_t unixSeconds, std::int64_t utcTicks) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t stamp = 0;
    std::int64_t elapsed = 0;
    if (__builtin_mul_overflow(unixSeconds, ticks::PerSecond, &stamp) ||
        __builtin_add_overflow(stamp, ticks::UnixEpoch, &stamp))
        return unixSeconds > 0 ? Limits::min() : Limits::max();
    if (__builtin_sub_overflow(utcTicks, stamp, &elapsed)) return stamp > 0 ? Limits::min() : Limits::max();
    return elapsed;
}

bool WordProgressRules::IsDue(const WordProgress& word, const std::vector<int>& reviewStepList, std::int64_t utcTicks) {
    if (word.reviewStep == 0) return false;
    if (reviewStepList.empty()) return true;
    const std::size_t step = word.reviewStep < 0 ? 1 : static_cast<std::size_t>(word.reviewStep);
    const std::int64_t interval = reviewStepList[std::min(step, reviewStepList.size()) - 1];
    return TicksSince(word.reviewTime, utcTicks) >= interval * ticks::PerMinute;
}

std::vector<const WordProgress*> WordProgressRules::InCourse(const std::vector<WordProgress>& wordList) {
    // Pickers walk thousands of records: the lessons are indexed once per call,
    // and words are compared in place rather than copied out of the dictionary.
    const std::vector<DictionaryLesson>& course = Dictionary::instance().GetDictionary(Dictionary::SourceType::Course);
    std::unordered_map<int, const DictionaryLesson*> lessonById;
    lessonById.reserve(course.size());
    for (const DictionaryLesson& lesson : course) lessonById.try_emplace(lesson.id, &lesson); // the first one wins
    std::vector<const WordProgress*> existing;
    existing.reserve(wordList.size());
    for (const WordProgress& word : wordList) {
        const std::string_view lessonPart = std::string_view(word.id).substr(0, word.id.find('_'));
        int lessonId = 0;
        const auto [end, error] = std::from_chars(lessonPart.data(), lessonPart.data() + lessonPart.size(), lessonId);
        if (error != std::errc() || end != lessonPart.data() + lessonPart.size()) continue;
        const auto lesson = lessonById.find(lessonId);
        if (lesson != lessonById.end() && Dictionary::GetWordById(lesson->second->word_list, word.id))
            existing.push_back(&word);
    }
    return existing;
}

} // namespace tg
