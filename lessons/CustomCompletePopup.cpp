#include "lessons/CustomCompletePopup.h"

#include "lessons/StartCustomPopup.h"
#include "lessons/StartLessonPopup.h"
#include "platform/core/Format.h"
#include "platform/ui/Text.h"
#include "shell/frame/BackButtonManager.h"
#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/Localize.h"
#include "shell/menus/UserMenu.h"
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
    const auto home = [self] {
        if (self) self->Home();
    };
    if (closeButton) {
        closeButton->onClick.RemoveAll();
        closeButton->onClick.Add(home);
    }
    if (UserMenu::instance) {
        UserMenu::instance->OnBackButtonClick.RemoveAll();
        UserMenu::instance->OnBackButtonClick.Add(home);
    }
    BackButtonManager& back = BackButtonManager::instance();
    back.Remove("HintPopup");
    back.Add({"back", home, BackButtonManager::TapType::Single, 1});
}

void CustomCompletePopup::Show(Profile::SkillType skillType, int percent, int seconds, Profile::LessonType type) {
    SingletonPopup::Show();
    skill = skillType;
    lessonType = type;
    time = std::max(0, seconds);
    if (grade) grade->progress(StartLessonPopup::GradeDots(percent));
    // Minutes and seconds of the time of day: an hour or more wraps.
    if (timeScore)
        timeScore->text = Format::Number(time / 60 % 60, "00") + ":" + Format::Number(time % 60, "00");
    if (tipMessageText) tipMessageText->QuickConnect(Profile::instance().GetLastHint());
}

namespace {

// The level map, with the picker reopened on the skill.
void BackToPicker(Profile::SkillType skill) {
    LevelMap::skill = skill;
    LevelMap::autoOpenCustom = true;
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(LevelMap::SceneName, 0);
}

} // namespace

void CustomCompletePopup::Home() { BackToPicker(skill); }

void CustomCompletePopup::Repeat() {
    SceneObject* layer = Owner().Parent();
    if (!layer || !startCustomPrefab) return;
    StartCustomPopup& card = StartCustomPopup::CreateInstance(startCustomPrefab, *layer);
    card.OnHide.Add([skillType = skill] { BackToPicker(skillType); });
    card.Show(skill, lessonType);
    Hide();
}

} // namespace tg
