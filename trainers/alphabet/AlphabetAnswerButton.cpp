#include "trainers/alphabet/AlphabetAnswerButton.h"

#include "data/Profile.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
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

float AlphabetAnswerButton::Alpha() const { return canvasGroup ? canvasGroup->alpha : 1; }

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
    SetAlpha(0);
    Transform().localScale = {0.6f, 0.6f};
    const auto scale = [this] { return Transform().localScale; };
    const auto setScale = [this](Vector2 v) { Transform().localScale = v; };
    showSequence = Sequence::Create(this)
                       ->AppendInterval(delay)
                       ->Append(Tween::To<Vector2>(this, scale, setScale, {1.2f, 1.2f}, 0.25f)
                                    ->SetEase(Ease::OutSine)
                                    ->OnStart([this] { SetAlpha(1); }))
                       ->Append(Tween::To<Vector2>(this, scale, setScale, {1, 1}, 0.5f)->SetEase(Ease::OutBack))
                       ->OnComplete([completion = std::move(completion)] { Run(completion); });
}

void AlphabetAnswerButton::Hide(float delay, Action completion) {
    if (!Profile::instance().effects.animateAnswer) {
        SetAlpha(0);
        Run(completion);
        return;
    }
    Tween::To<float>(
        this, [this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 0.0f, 0.25f)
        ->SetDelay(delay)
        ->SetEase(Ease::OutExpo)
        ->OnComplete([completion = std::move(completion)] { Run(completion); });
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
