#include "data/Profile.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <string>

namespace tg {
namespace {

// The stored text of a skill, or null for a skill whose texts are not kept.
template <class P>
auto* StoredText(P& profile, ProfileEnums::SkillType skill, bool stars) {
    using Skill = ProfileEnums::SkillType;
    decltype(&profile.alphabetProgressLearn) text = nullptr;
    if (skill == Skill::Learn) text = stars ? &profile.alphabetLessonStarsLearn : &profile.alphabetProgressLearn;
    if (skill == Skill::Listen) text = stars ? &profile.alphabetLessonStarsListen : &profile.alphabetProgressListen;
    return text;
}

void NotKept(const char* method, ProfileEnums::SkillType skill, const char* what) {
    Log::Error(Format::Str("Profile:{0}({1}) The {2} of this skill type is not implemented yet.", method,
                           ProfileEnums::SkillName(skill), what));
}

} // namespace

void Profile::SaveAlphabetProgress(SkillType skill, const IJsonStore& alphabetProgress) {
    if (std::string* text = StoredText(*this, skill, false))
        *text = alphabetProgress.ToJson();
    else
        NotKept("SaveAlphabetProgress", skill, "saving");
}

void Profile::LoadAlphabetProgress(SkillType skill, IJsonStore& alphabetProgress) const {
    if (const std::string* text = StoredText(*this, skill, false))
        alphabetProgress.FromJson(*text);
    else
        NotKept("LoadAlphabetProgress", skill, "loading");
}

void Profile::SaveAlphabetLessonStars(SkillType skill, const IJsonStore& lessonStarsLogger) {
    if (std::string* text = StoredText(*this, skill, true))
        *text = lessonStarsLogger.ToJson();
    else
        NotKept("SaveAlphabetLessonStars", skill, "saving");
}

void Profile::LoadAlphabetLessonStars(SkillType skill, IJsonStore& lessonStarsLogger) const {
    if (const std::string* text = StoredText(*this, skill, true))
        lessonStarsLogger.FromJson(*text);
    else
        NotKept("LoadAlphabetLessonStars", skill, "loading");
}

} // namespace tg
