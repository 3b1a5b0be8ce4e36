/*
 * Shows the result of a kana exercise and leads on from it to the level map, to the lesson list or
 * to the same exercise again. Show fills in the stars, time and tip and counts the completion.
 * Closing the popup goes the same way as the home button, and so does closing a lesson list opened
 * from here.
 */
#include "trainers/alphabet/AlphabetCompletePopup.h"

#include "lessons/LessonScore.h"
#include "lessons/ResultExits.h"
#include "lessons/ShellSeam.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/Localize.h"
#include "shell/menus/UserMenu.h"
#include "shell/widgets/DotSlider.h"
#include "trainers/alphabet/AlphabetLessonPopup.h"

#include <algorithm>
#include <cmath>

namespace tg {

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
    ResultExits::All(
        [self] {
            if (self) self->Home();
        },
        closeButton);
}

void AlphabetCompletePopup::OnDestroy() {
    if (UserMenu::instance) UserMenu::instance->OnBackButtonClick.RemoveAll();
    if (lessonsPopup_) lessonsPopup_->OnHide.Remove(lessonsHideHandle_);
}

void AlphabetCompletePopup::Show(Profile::SkillType skillType, int starsCount, float seconds) {
    skill = skillType;
    if (grade) grade->progress(starsCount);
    if (timeScoreLabel)
        timeScoreLabel->text = LessonScore::ClockText(static_cast<std::int64_t>(std::max(0.0f, std::floor(seconds))));
    if (tipMessageLabel) tipMessageLabel->QuickConnect(Profile::instance().GetLastHint());
    SingletonPopup::Show();
    ShellSeam::updateUsage(ShellSeam::StatType::AlphabetCompleteTimes, 1);
}

void AlphabetCompletePopup::Home() {
    // These statics outlive the scene change, so they must be set before the load starts.
    LevelMap::skill = skill;
    LevelMap::autoOpenAlphabet = true;
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(LevelMap::SceneName, 0);
}

void AlphabetCompletePopup::Lessons() {
    Hide();
    if (!alphabetLessonPopup || !Owner().Parent()) return;
    AlphabetLessonPopup& list = AlphabetLessonPopup::CreateInstance(alphabetLessonPopup, *Owner().Parent());
    // A second press would otherwise leave the old handler in place beside the new one.
    if (lessonsPopup_) lessonsPopup_->OnHide.Remove(lessonsHideHandle_);
    Ref<AlphabetCompletePopup> self(this);
    // The result is already hidden by now, so closing the list must lead somewhere.
    lessonsHideHandle_ = list.OnHide.Add([self] {
        if (self) self->Home();
    });
    lessonsPopup_ = &list;
    list.Show(skill);
}

void AlphabetCompletePopup::Repeat() {
    SceneManager& scenes = SceneManager::Get();
    // The reloaded scene reads AlphabetManager::skill again, so the skill stays the same.
    scenes.LoadScene(scenes.ActiveScene().Name());
}

} // namespace tg
