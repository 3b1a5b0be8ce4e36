/*
 * Picks the next lesson by scoring candidates on two scales, learnt share and time of last
 * repetition. SelectNextLessonId gathers them from one level or from level 1 up to the learner's
 * own; Choose brings both values to 0..1, averages them and takes the smallest.
 */
#include "lessons/NextLessonChoice.h"

#include "data/RemoteValues.h"
#include "platform/core/Guid.h"
#include "platform/core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace tg {

int NextLessonChoice::SelectNextLessonId(Profile::SkillType skill, int level, int finishedId) {
    const Profile& profile = Profile::instance();
    // Until the remote values are ready the wide range applies, just as when the flag is absent.
    const bool sameLevel = RemoteValues::IsReady() && RemoteValues::Boolean("next_lesson_from_same_level", false);
    const int first = sameLevel ? level : 1;
    const int last = sameLevel ? level : profile.GetUserLevel(skill);
    std::vector<Candidate> candidates;
    for (int l = first; l <= last; ++l)
        for (const DictionaryLesson& lesson : Dictionary::instance().GetLessonListByLevel(Dictionary::SourceType::Course, l)) {
            if (lesson.id == finishedId) continue;
            const float share = lesson.word_list.empty() ? 0 : profile.GetLessonProgressNormalized(skill, lesson.word_list);
            candidates.push_back({lesson.id, static_cast<int>(Rounding::RoundHalfEven(100.0 * share)),
                                  profile.GetLessonProgress(skill, lesson.id).uTimestamp});
        }
    return Choose(candidates);
}

int NextLessonChoice::Choose(const std::vector<Candidate>& candidates) {
    // Also protects the dereferences below, since minmax_element on an empty range yields the end
    // iterator.
    if (candidates.empty()) return 0;
    const auto [minP, maxP] = std::minmax_element(candidates.begin(), candidates.end(),
                                                  [](const Candidate& a, const Candidate& b) { return a.percent < b.percent; });
    const auto [minT, maxT] = std::minmax_element(
        candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.repeatTime < b.repeatTime; });
    const float rangeProgress = static_cast<float>(maxP->percent - minP->percent);
    const float rangeRepeat = static_cast<float>(maxT->repeatTime - minT->repeatTime);
    struct Weighed {
        float weight;
        Guid key;
        int id;
    };
    std::vector<Weighed> weighed;
    weighed.reserve(candidates.size());
    for (const Candidate& c : candidates) {
        // When all candidates share one value the range is 0; the term then counts as 0 for
        // everyone instead of dividing by zero. Example: (0 %, time 1000), (50 %, time 0) and (100
        // %, time 500) weigh 0.5, 0.25 and 0.75, so the second wins.
        const float a = rangeProgress == 0 ? 0 : static_cast<float>(c.percent - minP->percent) / rangeProgress;
        const float b = rangeRepeat == 0 ? 0 : static_cast<float>(c.repeatTime - minT->repeatTime) / rangeRepeat;
        weighed.push_back({(a + b) * 0.5f, Guid::NewGuid(), c.id});
    }
    // A random order, then by weight keeping it among equals: the weight first, the key second.
    const auto best = std::min_element(weighed.begin(), weighed.end(), [](const Weighed& x, const Weighed& y) {
        return x.weight != y.weight ? x.weight < y.weight : x.key < y.key;
    });
    return best->id;
}

} // namespace tg
