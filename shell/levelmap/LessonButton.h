#pragma once

#include "data/ProfileEnums.h"
#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Sprite.h"

#include <optional>
#include <vector>

namespace tg {

class ButtonAnimated;
class Image;
class Slider;

// What a button stands for: skill, level, lesson id (0 for the exam).
using LessonEvent = Event<ProfileEnums::SkillType, int, int>;

// One lesson or exam button of a level row: icon, grade badge, progress and
// lock. A locked button shows its icon in the skill's disabled material (an
// ink the icon is multiplied with).
class LessonButton : public Component {
public:
    using SkillType = ProfileEnums::SkillType;
    struct SkillTypeMaterial {
        SkillType skill = SkillType::Learn;
        Color disabledMaterial;
    };

    Sprite icon;
    Ref<Image> lessonImage, lessonIcon;
    std::vector<SkillTypeMaterial> skillTypeMaterials;
    Ref<Slider> progress; // 0..100; the exam button has none
    int grade = -1;       // below 0: no badge
    Ref<Image> gradeImage, gradeIcon;
    Sprite gradeIconSprite0, gradeIconSprite1, gradeIconSprite2, gradeIconSprite3;
    LessonEvent OnLessonEvent;  // a tap while interactable
    LessonEvent OnLessonLocked; // a tap while locked
    SkillType skill = SkillType::Learn;
    int level = 0;
    int id = 0;
    std::optional<Color> defaultMaterial; // remembered at the first state change

    void SetIcon(const Sprite& sprite);
    void SetGrade(int value);
    void SetData(SkillType skillType, int levelNumber, int lessonId);
    void SetInteractable(bool interactable);

    void Start() override;

    // The badge of a lesson's progress: -1 never trained, else floor(progress
    // / 100 x 3) in single precision (a negative progress gives no badge).
    static int GradeOf(int progressPercent);
};

} // namespace tg
