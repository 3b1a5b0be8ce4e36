/*
 * Keeps what one button of the level map stands for and paints its icon, badge, progress and lock.
 * The owner calls SetData and SetGrade before SetInteractable, which reads the skill, the lesson
 * id and the grade they stored. Taps arrive from the ButtonAnimated on the same object, and Start
 * passes them on as OnLessonEvent or OnLessonLocked with the stored values.
 */
#include "shell/levelmap/LessonButton.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "shell/widgets/ButtonAnimated.h"

#include <cmath>

namespace tg {

// 33 gives 0.99 and so 0, 34 gives 1, 67 gives 2 and 100 gives 3. The early return keeps an
// untrained lesson apart from one at 1 percent, which has badge 0.
int LessonButton::GradeOf(int progressPercent) {
    if (progressPercent == 0) return -1;
    return static_cast<int>(std::floor(static_cast<float>(progressPercent) / 100.f * 3.f));
}

void LessonButton::SetIcon(const Sprite& sprite) {
    icon = sprite;
    if (!lessonIcon) return;
    lessonIcon->sprite = sprite;
    if (sprite) lessonIcon->Owner().Transform().SetSize(sprite.Size());
    lessonIcon->Owner().SetActive(true);
}

void LessonButton::SetGrade(int value) {
    grade = value;
    const bool badge = grade >= 0;
    if (gradeImage) gradeImage->Owner().SetActive(badge);
    if (gradeIcon) gradeIcon->Owner().SetActive(badge);
    const Sprite* sprites[] = {&gradeIconSprite0, &gradeIconSprite1, &gradeIconSprite2, &gradeIconSprite3};
    if (grade >= 0 && grade <= 3 && *sprites[grade] && gradeIcon) gradeIcon->sprite = *sprites[grade];
}

void LessonButton::SetData(SkillType skillType, int levelNumber, int lessonId) {
    skill = skillType;
    level = levelNumber;
    id = lessonId;
}

void LessonButton::SetInteractable(bool interactable) {
    if (auto* button = Owner().GetComponent<ButtonAnimated>()) button->interactable(interactable);
    if (!lessonIcon) return;
    // The icon's own colour is taken before the first tint; read later, it could already be the
    // disabled one, and unlocking would not bring the original back.
    if (!defaultMaterial) defaultMaterial = lessonIcon->color;
    Color material = *defaultMaterial;
    if (!interactable) {
        const SkillTypeMaterial* entry = nullptr;
        for (const auto& candidate : skillTypeMaterials)
            if (candidate.skill == skill) entry = &candidate;
        if (entry)
            material = entry->disabledMaterial;
        else
            Log::Error(Format::Str("LessonButton:SetInteractable() Missing material for skill type '{0}'",
                                   ProfileEnums::SkillName(skill)));
    }
    lessonIcon->color = material;
    if (interactable && progress) {
        progress->Owner().SetActive(grade >= 0);
        const auto words = Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, id).word_list;
        progress->SetValue(static_cast<float>(
            Format::Percent(Profile::instance().GetLessonProgressNormalized(skill, words))));
    }
}

void LessonButton::Start() {
    const bool images = lessonImage && lessonIcon, badge = gradeImage && gradeIcon;
    if (!images) Log::Error("Please set 'Lesson Image' and 'Lesson Icon' properties");
    if (!badge) Log::Error("Please set 'Grade Image' and 'Grade Icon' properties");
    // With a part missing no tap is wired, so the button stays silent.
    if (!images || !badge) return;
    auto* button = Owner().GetComponent<ButtonAnimated>();
    if (!button) return;
    Ref<LessonButton> self(this);
    // The values are read at the tap, so a later SetData takes effect without wiring again.
    button->onClick.Add([self] {
        if (self) self->OnLessonEvent.Invoke(self->skill, self->level, self->id);
    });
    button->onClickWhenNotInteractable.Add([self] {
        if (self) self->OnLessonLocked.Invoke(self->skill, self->level, self->id);
    });
}

} // namespace tg
