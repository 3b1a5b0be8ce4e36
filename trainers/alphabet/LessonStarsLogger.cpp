/*
 * Keeps the lesson records in one list, stored and loaded as a whole, and finds them by id with a
 * linear search.
 */
#include "trainers/alphabet/LessonStarsLogger.h"

#include "trainers/alphabet/JsonListText.h"

#include <algorithm>

namespace tg {

std::string LessonStarsLogger::ToJson() const { return JsonListText<LessonStars>::Write(lessonStarList_); }

void LessonStarsLogger::FromJson(const std::string& json) { lessonStarList_ = JsonListText<LessonStars>::Read(json); }

LessonStarsLogger::LessonStars& LessonStarsLogger::GetLessonStarsOrDefault(std::string_view id) {
    const auto found =
        std::find_if(lessonStarList_.begin(), lessonStarList_.end(), [&](const LessonStars& s) { return s.id == id; });
    if (found != lessonStarList_.end()) return *found;
    // The reference points into the vector, so a later call that adds a record can invalidate it.
    LessonStars& added = lessonStarList_.emplace_back();
    added.id = std::string(id);
    return added;
}

} // namespace tg
