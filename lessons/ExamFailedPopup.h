#pragma once

#include "data/Profile.h"
#include "platform/engine/Tween.h"
#include "shell/frame/SingletonPopup.h"

namespace tg {

class DotSlider;
class Localize;
class Slider;
class Text;

// The result of a failed exam: it stores the attempt, adds failure points
// towards skipping the exam, lets the grade ride up its bar, and offers to
// skip the exam (the next level opens without a pass) or to go home. With the
// fix-a-mistake rule on, the skip waits for the grade's animation and its
// overlay uncovers the button from the left.
class ExamFailedPopup : public SingletonPopup<ExamFailedPopup> {
public:
    Ref<Text> title;
    Ref<DotSlider> grade;
    Ref<Slider> progressSlider;
    Ref<Text> progressText;
    Ref<Localize> informationText;
    Ref<ButtonAnimated> continueButton;
    Ref<Localize> tipMessageText;
    Ref<ButtonAnimated> skipButton;
    Ref<SceneObject> skipProgress;
    Ref<SceneObject> skipDisabled;
    Profile::SkillType skill = Profile::SkillType::Learn;
    int level = 0;
    int progress = 0;
    float examFailedCount = 0;
    float newExamFailedCount = 0;
    float skipExamFail = 0;

    ExamFailedPopup() { closeOnMembraneClick = false; }

    using SingletonPopup::Show;
    void Show(Profile::SkillType skill, int level, int progress);
    void SkipExam();
    void Home();
    // The grade bar and its riding label at a value of the bar.
    void ShowGrade(float value);
    // Uncovers the skip button from the left by a share of it.
    void SetSkipOverlay(float fraction);

    void Awake() override;
    void Start() override;

private:
    Task SetOverlayAtEndOfFrame(float fraction);
    void GradeShown();

    // The three rectangles of the skip overlay, taken when the popup is made.
    Ref<SceneObject> skipButtonRt_, skipProgressRt_, skipDisabledRt_;
    TweenHandle gradeTween_, overlayTween_;
};

} // namespace tg
