/*
 * Fills a lesson row from the course lesson and its native counterpart, found by the same id, and
 * lets the row trade places with its twin. Each label and the fill image is written only where it
 * is wired, so collapsed and expanded rows can have different parts.
 */
#include "trainers/dictionary/LessonWordList.h"

#include "data/Dictionary.h"
#include "platform/core/Format.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localize.h"

#include <string>

namespace tg {

void LessonWordList::SetLesson(ProfileEnums::SkillType skill_, const DictionaryLesson& courseLesson_, float progress_) {
    skill = skill_;
    courseLesson = courseLesson_;
    progress = progress_;
    nativeLesson = Dictionary::instance().GetLessonById(Dictionary::SourceType::Native, courseLesson.id);
    Owner().SetName(RowName(courseLesson.id));
    if (titleLabel) titleLabel->text = nativeLesson.name;
    if (progressLabel) progressLabel->text = std::to_string(Format::Percent(progress));
    if (progressImage) progressImage->fillAmount = progress;
    if (detailsLabel) detailsLabel->SetStringParameter("count", std::to_string(courseLesson.word_list.size()));
}

void LessonWordList::SwapWithTwin() {
    // Without a twin the row stays visible, so the lesson keeps its place in the list.
    if (!pairedLessonWord) return;
    pairedLessonWord->Owner().SetActive(true);
    Owner().SetActive(false);
}

} // namespace tg
