#include "trainers/alphabet/AlphabetCompletePopup.h"

#include "lessons/ShellSeam.h"
#include "platform/core/Format.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/frame/BackButtonManager.h"
#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/Localize.h"
#include "shell/menus/UserMenu.h"
#include "shell/widgets/DotSlider.h"
#include "trainers/alphabet/AlphabetLessonPopup.h"

#include <cmath>

namespace tg {

std::string AlphabetCompletePopup::ClockText(float seconds) {
    const auto whole = static_cast<std::int64_t>(std::max(0.0f, std::floor(seconds)));
    const std::int64_t inHour = whole % 3600;
    return Format::Str("{0}:{1}", Format::Number(inHour / 60, "00"), Format::Number(inHour % 60, "00"));
}

void AlphabetCompletePopup::Awake() {
    Ref<AlphabetCompletePopup> self(this);
    const auto wire = [self](const Ref<ButtonAnimated>& button, void (AlphabetCompletePopup::*action)()) {
        if (button) button->onClick.Add([self, action] {
            if (self) ((*self).*action)();
        });
    };
    wire(homeButton, &AlphabetCompletePopup::Home);
    wire(lessonsButton, &AlphabetCompletePopup::Lessons);
    wire(repeatButton, &AlphabetCompletePopup::Repeat);
}

void AlphabetCompletePopup::Start() {
    SingletonPopup::Start();
    Ref<AlphabetCompletePopup> self(this);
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

void AlphabetCompletePopup::OnDestroy() {
    if (UserMenu::instance) UserMenu::instance->OnBackButtonClick.RemoveAll();
    if (lessonsPopup_) lessonsPopup_->OnHide.Remove(lessonsHideHandle_);
}

void AlphabetCompletePopup::Show(Profile::SkillType skillType, int starsCount, float seconds) {
    skill = skillType;
    if (grade) grade->progress(starsCount);
    if (timeScoreLabel) timeScoreLabel->text = ClockText(seconds);
    if (tipMessageLabel) tipMessageLabel->QuickConnect(Profile::instance().GetLastHint());
    SingletonPopup::Show();
    ShellSeam::updateUsage(ShellSeam::StatType::AlphabetCompleteTimes, 1);
}

void AlphabetCompletePopup::Home() {
    LevelMap::skill = skill;
    LevelMap::autoOpenAlphabet = true;
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(LevelMap::SceneName, 0);
}

void AlphabetCompletePopup::Lessons() {
    Hide();
    if (!alphabetLessonPopup || !Owner().Parent()) return;
    AlphabetLessonPopup& list = AlphabetLessonPopup::CreateInstance(alphabetLessonPopup, *Owner().Parent());
    if (lessonsPopup_) lessonsPopup_->OnHide.Remove(lessonsHideHandle_);
    Ref<AlphabetCompletePopup> self(this);
    lessonsHideHandle_ = list.OnHide.Add([self] {
        if (self) self->Home();
    });
    lessonsPopup_ = &list;
    list.Show(skill);
}

void AlphabetCompletePopup::Repeat() {
    SceneManager& scenes = SceneManager::Get();
    scenes.LoadScene(scenes.ActiveScene().Name());
}

} // namespace tg
