#pragma once

#include "platform/engine/Template.h"
#include "trainers/dictionary/LessonWordList.h"

namespace tg {

class ButtonAnimated;
class SceneObject;

// An expanded lesson row: the lesson's words as word rows, built a few per
// frame; its less button shows the collapsed twin again.
class LessonWordListFull : public LessonWordList {
public:
    static constexpr int RowsPerFrame = 4;

    Ref<ButtonAnimated> lessButton;
    Ref<SceneObject> wordListContainer;
    Template defaultWordTemplate;  // builds a WordShort
    Template masteredWordTemplate; // builds a WordShort

    void SetLesson(ProfileEnums::SkillType skill, const DictionaryLesson& courseLesson, float progress) override;
    void ShowLess();
    std::string RowName(int lessonId) const override { return LessonWordList::RowName(lessonId) + "Full"; }

    void Start() override;

private:
    Task BuildWordRows();

    TaskHandle build_;
};

} // namespace tg
