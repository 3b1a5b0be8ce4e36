/*
 * Fills one answer card, judges a tap on it and tells its owner through events. Awake wires the
 * buttons; SetAnswer then loads the texts and the picture, resets the look and holds the
 * translation back until CheckAnswer swaps it in. CheckAnswer reads isCorrect, which the owner
 * must set beforehand, changes the look and fires onCorrect or onWrong before the next button
 * fades in. Widget references are tested before use, and a missing one skips its step.
 */
#include "lessons/AnswerButton.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Utf.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "shell/audio/AudioManager.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/widgets/AnswerPopIn.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {
namespace {

void SetShown(const Ref<Text>& label, bool shown) {
    if (label) label->Owner().SetActive(shown);
}

} // namespace

void AnswerButton::Awake() {
    canvasGroup = Owner().GetComponent<CanvasGroup>();
    // The click callbacks capture a Ref and test it on each call instead of holding a bare this.
    Ref<AnswerButton> self(this);
    if (nextButton) nextButton->onClick.Add([self] { if (self) self->CheckAnswer(false); });
    else Log::Error("NextButton property of AnsserButton cannot be null!");
    if (playButton) playButton->onClick.Add([self] { if (self) self->CheckAnswer(true); });
    if (playWordButton)
        playWordButton->onClick.Add([self] {
            if (self) self->StartTask(self->PlayWord());
        });
    if (deleteWordButton)
        deleteWordButton->onClick.Add([self] {
            if (self) self->onDelete.Invoke(self->wordId);
        });
}

void AnswerButton::OnEnable() {
    if (!hintButton) return;
    Ref<AnswerButton> self(this);
    // The handle is kept so that OnDisable can take this callback off again; otherwise each new
    // enable would add another one.
    hintHandle_ = hintButton->onClick.Add([self] { if (self) self->PeekWordLabel(); });
}

void AnswerButton::OnDisable() {
    if (hintButton) hintButton->onClick.Remove(hintHandle_);
}

void AnswerButton::SetAnswer(std::string_view word, const Sprite* sprite, std::string_view transcription,
                             std::string_view translationWord) {
    const Dictionary& dictionary = Dictionary::instance();
    if (wordTMP) wordTMP->text = dictionary.ApplyWordFormat(word);
    // Only stored here. The label goes on showing the word until CheckAnswer.
    translation = dictionary.ApplyWordFormat(translationWord);
    // A null or empty sprite leaves the image as it was; a real one also sets the image to its own
    // size.
    if (iconImage && sprite && *sprite) {
        iconImage->sprite = *sprite;
        iconImage->Transform().SetSize(sprite->Size());
    }
    if (transcriptionTMP) {
        // An empty transcription hides the label, while "abc" shows it as "[abc]".
        SetShown(transcriptionTMP, !transcription.empty());
        if (!transcription.empty()) transcriptionTMP->text = "[" + std::string(transcription) + "]";
    }
    SetNormalSprite();
}

void AnswerButton::SetLook(const Sprite& background, const Sprite& nextButtonSprite, const Sprite& nextIcon,
                           const LabelColors& colors) {
    if (backgroundImage) backgroundImage->sprite = background;
    // Button and icon change as a pair: if either is missing, neither is touched.
    if (nextButtonImage && nextIconImage) {
        nextButtonImage->sprite = nextButtonSprite;
        nextIconImage->sprite = nextIcon;
    }
    if (wordTMP) wordTMP->color = colors.word;
    if (transcriptionTMP) transcriptionTMP->color = colors.transcription;
}

void AnswerButton::SetUppercase(bool isOn) {
    if (wordTMP) wordTMP->upperCase = isOn;
    // Only a native transcription follows the upper-case switch; other kinds keep the case of
    // their letters.
    if (transcriptionTMP)
        transcriptionTMP->upperCase = isOn && Profile::instance().transcripton == Dictionary::TranscriptionType::Native;
}

void AnswerButton::SetIllustrationVisibility(bool isVisible) {
    if (iconImage) iconImage->Owner().SetActive(isVisible);
    if (noIllustrationImage) noIllustrationImage->Owner().SetActive(!isVisible);
}

void AnswerButton::SetLabelVisibility(bool isVisible) {
    if (!hintTMP) return;
    // This is the lasting choice that PeekWordLabel works from, so it changes here and not during
    // a peek.
    isWordVisible = isVisible;
    SetShown(wordTMP, isVisible);
    SetShown(hintTMP, !isVisible);
    // The hint is worked out from the label's present text, so call this after SetAnswer or the
    // count belongs to the previous word.
    hintTMP->text = WordToWordHint(wordTMP ? wordTMP->text : "");
}

void AnswerButton::PeekWordLabel() {
    if (!hintTMP) {
        SetShown(wordTMP, true);
        return;
    }
    // Shows the opposite of the lasting choice. As isWordVisible is not changed, a second peek
    // gives the same result and does not toggle back.
    SetShown(wordTMP, !isWordVisible);
    SetShown(hintTMP, isWordVisible);
}

std::string AnswerButton::WordToWordHint(std::string_view word) {
    std::string text = LocalizationManager::GetTranslation("LESSONS_NUM_LETTERS");
    const std::size_t at = text.find("{num}");
    // Only the first placeholder is filled, and 5 is the length of "{num}". With the text "{num}
    // letters", the word "chat" gives "4 letters". The count is in UTF-16 units, so a character
    // outside the basic plane counts as two.
    if (at != std::string::npos) text.replace(at, 5, std::to_string(Utf::Utf16Length(word)));
    return text;
}

void AnswerButton::CheckAnswer(bool delayed) {
    // An empty translation leaves the word standing.
    if (!translation.empty() && wordTMP) wordTMP->text = translation;
    if (isCorrect) {
        SetCorrectSprite();
        onCorrect.Invoke(delayed);
    } else {
        SetWrongSprite();
        if (isAutoHide) HideAnimation(0.25f, {});
        PeekWordLabel();
        onWrong.Invoke(delayed);
    }
    ShowNextButton();
}

void AnswerButton::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void AnswerButton::ShowAnimation(float delay, Action action) {
    // A show that is still running is brought to its end first, so that two sequences do not drive
    // the same card.
    if (showSequence && showSequence->IsActive()) showSequence->Complete();
    // With the effect off, the delay is ignored and the action runs before this call returns.
    if (!Profile::instance().effects.animateAnswer) {
        Owner().SetActive(true);
        SetAlpha(1);
        Transform().localScale = {1, 1};
        if (action) action();
        return;
    }
    showSequence = AnswerPopIn::Show(*this, canvasGroup, delay, std::move(action));
}

void AnswerButton::HideAnimation(float delay, Action action) {
    // Here too the action can run inside the call, so a caller must have the state its action uses
    // ready beforehand.
    if (!Profile::instance().effects.animateAnswer) {
        Owner().SetActive(false);
        if (action) action();
        return;
    }
    AnswerPopIn::Hide(*this, canvasGroup, delay, std::move(action));
}

void AnswerButton::ShowNextButton() {
    if (!nextButton) return;
    if (auto* group = nextButton->Owner().GetComponent<CanvasGroup>())
        UiTween::Fade(*group, 1.0f, 0.25f)->SetEase(Ease::InSine);
}

void AnswerButton::HideNextButton() {
    if (!nextButton) return;
    // This dims the button but leaves it active and able to take input; SetInput controls that
    // separately.
    if (auto* group = nextButton->Owner().GetComponent<CanvasGroup>()) group->alpha = 0.1f;
}

void AnswerButton::HalfPulsAnimation() {
    // Only one button pulses, and playButton comes first when the card has both.
    if (playButton) playButton->TweenHalfPulse({});
    else if (nextButton) nextButton->TweenHalfPulse({});
}

void AnswerButton::SetInput(bool on) {
    if (playButton) playButton->interactable(on);
    if (nextButton) nextButton->interactable(on);
}

void AnswerButton::ShowDeleteWordButton(bool show) {
    if (!deleteWordButton) return;
    deleteWordButton->Owner().SetActive(show);
    if (nextButton) {
        RectTransform& rect = nextButton->Transform();
        // Only the right edge moves, by 208 inwards or back to 0. The left edge belongs to
        // ShowPlayWordButton, so both side buttons can be shown in either order.
        rect.SetOffsets(rect.OffsetMin(), {show ? -SideButtonInset : 0, rect.OffsetMax().y});
    }
}

void AnswerButton::ShowPlayWordButton(bool show) {
    if (!playWordButton) return;
    playWordButton->Owner().SetActive(show);
    if (nextButton) {
        RectTransform& rect = nextButton->Transform();
        rect.SetOffsets({show ? SideButtonInset : 0, rect.OffsetMin().y}, rect.OffsetMax());
    }
}

Task AnswerButton::PlayWord() {
    if (articleAudioClip && AudioManager::instance) {
        AudioManager::instance->PlayVoiceClip(articleAudioClip, false);
        // The word waits for the article's full length: after an article of 0.4 seconds it starts
        // at 0.4 seconds. Without an article the wait is zero.
        co_await Wait::Seconds(articleAudioClip->LengthSeconds());
    } else {
        co_await Wait::Seconds(0);
    }
    if (AudioManager::instance) AudioManager::instance->PlayVoiceClip(wordAudioClip, false);
}

void AnswerButton::SetTimeout(float delay, Action action) { StartTask(Timeout(delay, std::move(action))); }

Task AnswerButton::Timeout(float delay, Action action) {
    co_await Wait::Seconds(delay);
    if (action) action();
}

} // namespace tg
