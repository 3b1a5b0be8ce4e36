#include "trainers/alphabet/AlphabetAnswerButton.h"

#include "data/Profile.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/widgets/AnswerPopIn.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/alphabet/Alphabet.h"

namespace tg {
namespace {

void SetText(const Ref<Text>& label, std::string_view text) {
    if (label) label->text = Alphabet::AddFormattingTags(std::string(text));
}

void Run(const AlphabetAnswerButton::Action& action) {
    if (action) action();
}

} // namespace

void AlphabetAnswerButton::Awake() {
    if (!button) button = Owner().GetComponent<ButtonAnimated>();
    if (!frameImage) frameImage = Owner().GetComponent<Image>();
    if (!canvasGroup) canvasGroup = Owner().GetComponent<CanvasGroup>();
    if (!button) return;
    Ref<AlphabetAnswerButton> self(this);
    clickHandle_ = button->onClick.Add([self] {
        if (self) self->Click();
    });
}

void AlphabetAnswerButton::OnDestroy() {
    if (button) button->onClick.Remove(clickHandle_);
}

void AlphabetAnswerButton::Show(std::string_view course, std::string_view native, bool correct, float delay,
                                Action completion) {
    const std::string_view shown = skill == AnswerButtonSkill::Learn ? native : course;
    SetText(challengeLabel, shown);
    SetText(correctAnswerLabel, shown);
    SetText(wrongAnswerCourseLabel, course);
    SetText(wrongAnswerNativeLabel, native);
    isCorrect = correct;
    tapped_ = false;
    interractable(true);
    Owner().SetActive(true);
    ShowChallenge();
    ShowAnimation(delay, std::move(completion));
}

void AlphabetAnswerButton::ShowFace(const Ref<SceneObject>& face, Color day, Color night) {
    for (const Ref<SceneObject>& each : {challenge, correctAnswer, wrongAnswer})
        if (each) each->SetActive(each == face);
    if (frameImage) frameImage->color = Profile::instance().isNightMode ? night : day;
}

void AlphabetAnswerButton::ShowChallenge() { ShowFace(challenge, dNormalFrameColor, nNormalFrameColor); }
void AlphabetAnswerButton::ShowCorrect() { ShowFace(correctAnswer, dCorrectFrameColor, nCorrectFrameColor); }
void AlphabetAnswerButton::ShowWrong() { ShowFace(wrongAnswer, dWrongFrameColor, nWrongFrameColor); }

void AlphabetAnswerButton::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void AlphabetAnswerButton::ShowAnimation(float delay, Action completion) {
    if (showSequence && showSequence->IsActive()) showSequence->Complete();
    if (!Profile::instance().effects.animateAnswer) {
        SetAlpha(1);
        Run(completion);
        return;
    }
    showSequence = AnswerPopIn::Show(*this, canvasGroup, delay, std::move(completion));
}

void AlphabetAnswerButton::Hide(float delay, Action completion) {
    if (!Profile::instance().effects.animateAnswer) {
        SetAlpha(0);
        Run(completion);
        return;
    }
    AnswerPopIn::Hide(*this, canvasGroup, delay, std::move(completion));
}

void AlphabetAnswerButton::Click() {
    if (!interractable()) return;
    tapped_ = true;
    interractable(false);
    if (isCorrect) {
        ShowCorrect();
        OnCorrect.Invoke(*this);
    } else {
        ShowWrong();
        OnWrong.Invoke(*this);
    }
}

bool AlphabetAnswerButton::interractable() const { return button && button->interactable(); }

void AlphabetAnswerButton::interractable(bool value) {
    if (button) button->interactable(value && !tapped_);
}

} // namespace tg
