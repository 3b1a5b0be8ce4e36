/*
 * Records a failed exam attempt, then animates the grade and the learner's way towards skipping
 * the exam. Awake and Start wire the buttons and the back action; Show updates and saves the
 * profile and starts the grade tween. When that tween ends, GradeShown enables the skip button and
 * slides its overlay, provided skipExamFail is above zero. The old and new counts stay in fields
 * because GradeShown needs them after Show has returned.
 */
#include "lessons/ExamFailedPopup.h"

#include "data/RemoteValues.h"
#include "lessons/ExamResult.h"
#include "lessons/LessonScore.h"
#include "lessons/ResultExits.h"
#include "lessons/ShellSeam.h"
#include "platform/core/Format.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/DotSlider.h"

#include <algorithm>

namespace tg {
namespace {

constexpr float SkipAfter = static_cast<float>(Profile::ExamSkipAfterFailCount);

} // namespace

void ExamFailedPopup::Awake() {
    Ref<ExamFailedPopup> self(this);
    if (skipButton)
        skipButton->onClick.Add([self] {
            if (!self) return;
            // The unlock is saved to the profile before Home asks for the level map.
            self->SkipExam();
            self->Home();
        });
    if (closeButton) {
        closeButton->onClick.RemoveAll();
        closeButton->onClick.Add([self] { if (self) self->Home(); });
    }
    if (skipButton) skipButtonRt_ = &skipButton->Owner();
    skipProgressRt_ = skipProgress;
    skipDisabledRt_ = skipDisabled;
    // At 0 a failure adds a flat 1 point and the skip button works at once. Show relies on this
    // value, so Awake has to run first.
    skipExamFail = static_cast<float>(RemoteValues::Double("skip_exam_fail", 0));
}

void ExamFailedPopup::Start() {
    SingletonPopup::Start();
    Ref<ExamFailedPopup> self(this);
    ResultExits::TopBarBack([self] { if (self) self->Home(); });
}

void ExamFailedPopup::Show(Profile::SkillType skillType, int examLevel, int grade_) {
    SingletonPopup::Show();
    skill = skillType;
    level = examLevel;
    progress = grade_;
    Profile& profile = Profile::instance();
    // Read before this attempt's points are added, since the overlay animation starts from the old
    // count.
    examFailedCount = profile.GetExamFailedCount(skill, level);
    ExamResult::Store(skill, level, progress);
    profile.Save();
    // With the rule on, a better grade brings more points: for skipExamFail 2 and a grade of 60
    // the amount is 0.3 of SkipAfter. The test for zero also guards the division.
    const float amount =
        skipExamFail > 0 ? SkipAfter / skipExamFail * static_cast<float>(progress) / 100.0f : 1.0f;
    profile.IncExamFailedCount(skill, level, amount);
    profile.GetExamFailedCount(skill, level);
    profile.Save();
    // The points count as full whatever is stored: the skip is always offered.
    newExamFailedCount = SkipAfter;

    if (grade) grade->progress(LessonScore::GradeDots(progress));
    ShowGrade(0);
    auto shown = std::make_shared<float>(0.0f);
    Ref<ExamFailedPopup> self(this);
    // A second Show would otherwise leave two tweens moving the same bar.
    if (gradeTween_) gradeTween_->Kill();
    gradeTween_ = Tween::To<float>(
                      this, [shown] { return *shown; },
                      [shown, self](float value) {
                          *shown = value;
                          if (self) self->ShowGrade(value);
                      },
                      static_cast<float>(progress) / 100.0f, 3.0f)
                      ->SetEase(Ease::OutSine)
                      ->OnComplete([self] { if (self) self->GradeShown(); });
    if (tipMessageText) tipMessageText->QuickConnect(profile.GetLastHint());
    if (continueButton) continueButton->Owner().SetActive(false);
    if (informationText) informationText->Owner().SetActive(false);
    if (skipButton) {
        skipButton->Owner().SetActive(newExamFailedCount >= SkipAfter);
        skipButton->interactable(skipExamFail <= 0);
    }
    // The overlay is measured from the button, which was only just switched on, so this waits for
    // the end of the frame. With the rule off the fraction is 1, which uncovers the whole button.
    StartTask(SetOverlayAtEndOfFrame((skipExamFail > 0 ? examFailedCount : newExamFailedCount) / SkipAfter));
    ShellSeam::updateStep(ShellSeam::StepType::ExamFail, 1);
}

void ExamFailedPopup::ShowGrade(float value) {
    if (progressSlider) progressSlider->SetValue(value, false);
    if (!progressText) return;
    progressText->text = Format::Number(value * 100.0f, "0") + "%";
    RectTransform& rect = progressText->Transform();
    // The label travels 128 units: value 0 gives -64, 0.5 gives 0 and 1 gives 64. Its pivot moves
    // along, so it hangs to the right of the point at the start and to the left at the end.
    rect.anchoredPosition.x = value < 0 ? -64.0f : std::min(value, 1.0f) * 128.0f - 64.0f;
    rect.pivot.x = value;
}

void ExamFailedPopup::GradeShown() {
    if (skipExamFail <= 0) return;
    if (skipButton) skipButton->interactable(newExamFailedCount >= SkipAfter);
    auto shown = std::make_shared<float>(examFailedCount);
    Ref<ExamFailedPopup> self(this);
    overlayTween_ = Tween::To<float>(
                        this, [shown] { return *shown; },
                        [shown, self](float value) {
                            *shown = value;
                            if (self) self->SetSkipOverlay(value / SkipAfter);
                        },
                        newExamFailedCount, 0.5f)
                        ->SetEase(Ease::InSine);
}

Task ExamFailedPopup::SetOverlayAtEndOfFrame(float fraction) {
    co_await Wait::EndOfFrame();
    SetSkipOverlay(fraction);
}

void ExamFailedPopup::SetSkipOverlay(float fraction) {
    if (!skipButtonRt_ || !skipProgressRt_ || !skipDisabledRt_) return;
    const Vector2 size = skipButtonRt_->Transform().Size();
    skipDisabledRt_->Transform().SetSize(size);
    RectTransform& cover = skipProgressRt_->Transform();
    // Only the left edge moves: a fraction of 0.25 on a button 400 wide puts its offset at 100.
    cover.SetOffsets({fraction * size.x, cover.OffsetMin().y}, cover.OffsetMax());
}

void ExamFailedPopup::SkipExam() {
    ExamResult::UnlockNextLevel(skill, level);
    Profile::instance().Save();
}

void ExamFailedPopup::Home() { ExamResult::Home(skill); }

} // namespace tg
