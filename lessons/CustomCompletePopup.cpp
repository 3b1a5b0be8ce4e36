/*
 * Fills the result card and routes its exits. Show keeps the skill and the lesson type because the
 * ways out need them: Home reopens the picker on that skill, and Repeat puts up a start card whose
 * hiding leads to the same place.
 */
#include "lessons/CustomCompletePopup.h"

#include "lessons/LessonScore.h"
#include "lessons/ResultExits.h"
#include "lessons/StartCustomPopup.h"
#include "platform/ui/Text.h"
#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/DotSlider.h"

namespace tg {

void CustomCompletePopup::Awake() {
    Ref<CustomCompletePopup> self(this);
    if (homeButton)
        homeButton->onClick.Add([self] {
            if (self) self->Home();
        });
    if (repeatButton)
        repeatButton->onClick.Add([self] {
            if (self) self->Repeat();
        });
}

void CustomCompletePopup::Start() {
    SingletonPopup::Start();
    Ref<CustomCompletePopup> self(this);
    ResultExits::All(
        [self] {
            if (self) self->Home();
        },
        closeButton);
}

void CustomCompletePopup::Show(Profile::SkillType skillType, int percent, int seconds, Profile::LessonType type) {
    SingletonPopup::Show();
    skill = skillType;
    lessonType = type;
    // A negative time counts as 0: -5 gives the clock text of 0.
    time = std::max(0, seconds);
    if (grade) grade->progress(LessonScore::GradeDots(percent));
    if (timeScore) timeScore->text = LessonScore::ClockText(time);
    if (tipMessageText) tipMessageText->QuickConnect(Profile::instance().GetLastHint());
}

namespace {

// The level map, with the picker reopened on the skill.
void BackToPicker(Profile::SkillType skill) {
    // Set ahead of LoadScene, so that the values are in place whenever the new scene reads them.
    LevelMap::skill = skill;
    LevelMap::autoOpenCustom = true;
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(LevelMap::SceneName, 0);
}

} // namespace

void CustomCompletePopup::Home() { BackToPicker(skill); }

void CustomCompletePopup::Repeat() {
    SceneObject* layer = Owner().Parent();
    // Without a layer or a Template the result simply stays open.
    if (!layer || !startCustomPrefab) return;
    StartCustomPopup& card = StartCustomPopup::CreateInstance(startCustomPrefab, *layer);
    // The skill is copied into the handler, which therefore does not depend on this popup once it
    // has hidden.
    card.OnHide.Add([skillType = skill] { BackToPicker(skillType); });
    card.Show(skill, lessonType);
    Hide();
}

} // namespace tg
