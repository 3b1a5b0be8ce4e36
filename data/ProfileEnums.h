#pragma once

#include "platform/core/Json.h"

#include <string>

namespace tg {

// The enumerations of the learner model. Profile derives from this struct, so
// callers name them Profile::SkillType and so on; the records that Profile holds
// are declared before it and name them through this struct.
struct ProfileEnums {
    // The key of every per-skill list; records default to None.
    enum class SkillType { Learn = 0, Listen = 1, Write = 2, None = 3 };
    // "Learn", "Listen", "Write", "None", or the number of any other value (log lines).
    static std::string SkillName(SkillType skill);
    enum class LessonType { Lesson = 0, Exam = 1, Favorite = 2, Difficult = 3, Old = 4, Random = 5, Mistakes = 6 };
    enum class GenderType { Male = 0, Female = 1 };
    // Voice of the word recordings.
    enum class SpeakerType { Hakuren = 0, Neyumi = 1, Random = 2 };
    // "Hakuren", "Neyumi", "Random", as the content names take them, or the number.
    static std::string SpeakerName(SpeakerType speaker);
    enum class ArticleType { WithArticle = 0, TrimArticle = 1 };
    enum class MusicType { Random = 0, Happy = 1, Magic = 2, Rhythmic = 3, None = 4 };
    enum class KeyboardType { Simple = 0, Full = 1 };
    // Portland allows both portrait and landscape.
    enum class ScreenOrientationType { Portrait = 0, Landscape = 1, Portland = 2 };
    enum class QuestionVisualType { Default = 0, NoIllustration = 1, NoLabel = 2 };
};

template <>
struct JsonEnum<ProfileEnums::SkillType> {
    static constexpr int min = 0, max = 3;
};
template <>
struct JsonEnum<ProfileEnums::LessonType> {
    static constexpr int min = 0, max = 6;
};
template <>
struct JsonEnum<ProfileEnums::GenderType> {
    static constexpr int min = 0, max = 1;
};
template <>
struct JsonEnum<ProfileEnums::SpeakerType> {
    static constexpr int min = 0, max = 2;
};
template <>
struct JsonEnum<ProfileEnums::ArticleType> {
    static constexpr int min = 0, max = 1;
};
template <>
struct JsonEnum<ProfileEnums::MusicType> {
    static constexpr int min = 0, max = 4;
};
template <>
struct JsonEnum<ProfileEnums::KeyboardType> {
    static constexpr int min = 0, max = 1;
};
template <>
struct JsonEnum<ProfileEnums::ScreenOrientationType> {
    static constexpr int min = 0, max = 2;
};
template <>
struct JsonEnum<ProfileEnums::QuestionVisualType> {
    static constexpr int min = 0, max = 2;
};

} // namespace tg
