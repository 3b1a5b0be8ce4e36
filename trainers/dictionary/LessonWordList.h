#pragma once

#include "data/DictionaryLesson.h"
#include "data/ProfileEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

namespace tg {

class Image;
class Localize;
class Text;

// A lesson row of the dictionary browser, collapsed or expanded; the two of
// one lesson are twins that show in turn at the same place of the list.
class LessonWordList : public Component {
public:
    enum class LessonType { Default = 0, Locked = 1, Mastered = 2, Add = 3, Remove = 4 };

    LessonType lessonType = LessonType::Default;
    Ref<LessonWordList> pairedLessonWord;
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::Learn;
    DictionaryLesson courseLesson;
    DictionaryLesson nativeLesson;
    float progress = 0;
    Ref<Text> titleLabel;
    Ref<Text> progressLabel;   // optional
    Ref<Image> progressImage;  // optional fill
    Ref<Localize> detailsLabel; // optional; declares "count"

    // The title is the translated lesson name; progress 0 to 1.
    virtual void SetLesson(ProfileEnums::SkillType skill, const DictionaryLesson& courseLesson, float progress);
    // Scripts find a row by its lesson: "Lesson<id>", "Lesson<id>Full".
    virtual std::string RowName(int lessonId) const { return "Lesson" + std::to_string(lessonId); }

protected:
    // Shows the twin in this row's place and hides this row.
    void SwapWithTwin();
};

} // namespace tg
