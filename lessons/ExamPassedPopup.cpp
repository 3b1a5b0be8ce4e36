/*
 * Rewards a passed exam and presents the outcome. Show makes all its profile changes first and
 * saves them once, then fills in the texts and starts the badge's bounce. The close button and the
 * exits registered in Start lead to the same Home, which uses the skill that Show stored.
 */
#include "lessons/ExamPassedPopup.h"

#include "lessons/ExamResult.h"
#include "lessons/LessonScore.h"
#include "lessons/ResultExits.h"
#include "lessons/ShellSeam.h"
#include "lessons/UserTopPanel.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/DotSlider.h"

#include <algorithm>

namespace tg {
namespace {

using Step = ShellSeam::StepType;

// Any skill other than Learn and Listen is reported as the writing step.
Step LevelStep(Profile::SkillType skill) {
    switch (skill) {
    case Profile::SkillType::Learn: return Step::LearnLevel;
    case Profile::SkillType::Listen: return Step::ListenLevel;
    default: return Step::WriteLevel;
    }
}

} // namespace

void ExamPassedPopup::Awake() {
    Ref<ExamPassedPopup> self(this);
    if (closeButton) {
        // Clears earlier listeners, so that a click runs just the one added here.
        closeButton->onClick.RemoveAll();
        closeButton->onClick.Add([self] { if (self) self->Home(); });
    }
}

void ExamPassedPopup::Start() {
    SingletonPopup::Start();
    Ref<ExamPassedPopup> self(this);
    ResultExits::All([self] { if (self) self->Home(); });
}

void ExamPassedPopup::Show(Profile::SkillType skillType, int examLevel, int grade_, std::int64_t points) {
    SingletonPopup::Show();
    skill = skillType;
    level = examLevel;
    progress = grade_;
    expPoints = points;
    Profile& profile = Profile::instance();
    profile.AddExpPoints(skill, -level, expPoints);
    // Asked afresh, so that the request carries the points just added.
    if (userTop) userTop->Request(skill, -level, true);
    ExamResult::Store(skill, level, progress);
    ExamResult::UnlockNextLevel(skill, level);
    // The active level follows this exam even if the user level is already higher: exam 3 taken at
    // user level 7 makes level 4 active.
    profile.SetActiveLevel(skill, level + 1);
    profile.Save();
    // Comes after the unlock, so the reported user level includes it.
    ShellSeam::updateStep(LevelStep(skill), profile.GetUserLevel(skill));

    if (grade) grade->progress(LessonScore::GradeDots(progress));
    if (expPointScore) expPointScore->text = ShellSeam::FormatNumber(expPoints) + "XP";
    if (levelText) levelText->text = std::to_string(level + 1);
    if (tipMessageText) tipMessageText->QuickConnect(profile.GetLastHint());
    // The bounce is made once. A second Show would read the badge's position in mid-flight and
    // take that as its resting place.
    if (levelObject && !badge_) {
        Ref<SceneObject> badge = levelObject;
        const Vector2 rest = badge->Transform().anchoredPosition;
        const auto get = [badge] { return badge ? badge->Transform().anchoredPosition : Vector2{}; };
        const auto set = [badge](Vector2 at) { if (badge) badge->Transform().anchoredPosition = at; };
        auto bounce = Sequence::Create(Ref<Object>(badge.Get()));
        bounce->Append(Tween::To<Vector2>(Ref<Object>(badge.Get()), get, set, rest + Vector2{0, 32}, 0.35f)->SetEase(Ease::OutSine));
        bounce->Append(Tween::To<Vector2>(Ref<Object>(badge.Get()), get, set, rest, 0.75f)->SetEase(Ease::OutSine));
        // One round takes 1.1 seconds, 0.35 up and 0.75 back, and repeats without end.
        badge_ = bounce->SetLoops(-1);
    }
    ShellSeam::updateStep(Step::ExamPass, 1);
    ShellSeam::updateStep(Step::ExamPassTime, 1);
}

void ExamPassedPopup::Home() { ExamResult::Home(skill); }

} // namespace tg
