/*
 * Declares the answer card, whose public fields are its wiring and settings and whose methods
 * fill, judge and animate it. An owner sets the answer, the clips, the word id and isCorrect for
 * each word, then listens to the three events. The card keeps no count of attempts; that is left
 * to its owner.
 */
#pragma once

#include "lessons/AnswerEvents.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tg {

// Forward declarations are enough because the members hold these types only through Ref or
// shared_ptr.
class AudioClip;
class ButtonAnimated;
class CanvasGroup;
class Image;
class Text;

// One answer card: a word, optionally a picture and a transcription, a main
// button that commits the card and optional buttons that commit it delayed,
// play its word or delete it. A judged card shows its look (right or wrong)
// and then the translation in place of the word.
class AnswerButton : public Component {
public:
    using Action = std::function<void()>;
    // The word and transcription colours of one look.
    struct LabelColors {
        Color word = Color::Black();
        Color transcription = Color::Black();
    };
    // The width taken off the main button on a side where an optional button is shown.
    static constexpr float SideButtonInset = 208;

    Ref<Image> iconImage;
    // Shown exactly when the picture is switched off, so the two images take turns.
    Ref<Image> noIllustrationImage;
    Ref<Image> backgroundImage;
    Sprite normalSprite, correctSprite, wrongSprite;
    Ref<Image> nextButtonImage, nextIconImage;
    Sprite normalNextButtonSprite, correctNextButtonSprite, wrongNextButtonSprite;
    Sprite normalNextIconSprite, correctNextIconSprite, wrongNextIconSprite;
    Ref<Text> wordTMP;
    Ref<Text> transcriptionTMP;
    // Stands in for a hidden word with its letter count. Without this label SetLabelVisibility
    // does nothing, and the word cannot be hidden that way.
    Ref<Text> hintTMP;
    Ref<ButtonAnimated> hintButton;
    LabelColors normalTextMaterial, correctTextMaterial, wrongTextMaterial;
    // Must be set for each word before input is possible, since CheckAnswer judges by it alone.
    bool isCorrect = false;
    // When set, a wrong tap also hides the card, after a delay of 0.25 seconds.
    bool isAutoHide = false;
    // AnswerList sets this when the word has a single card.
    bool isPreviewMode = true;
    CorrectAnswerEvent onCorrect;
    WrongAnswerEvent onWrong;
    DeleteWordEvent onDelete;
    // Already formatted by SetAnswer; empty means a judged card keeps its word.
    std::string translation;
    // Holds the latest show animation, so that the next one can complete it first.
    TweenHandle showSequence;
    // Looked up in Awake; before that, or if the object has none, SetAlpha does nothing.
    Ref<CanvasGroup> canvasGroup;
    // A null article clip means that the word clip plays at once, without a separate article
    // before it.
    std::shared_ptr<const AudioClip> articleAudioClip, wordAudioClip;
    // Sent with onDelete, so it must match the word on the card.
    std::string wordId;
    bool isWordVisible = true;
    Ref<ButtonAnimated> playButton; // commits with delayed true
    Ref<ButtonAnimated> nextButton; // commits with delayed false
    Ref<ButtonAnimated> playWordButton;
    Ref<ButtonAnimated> deleteWordButton;

    // Also puts the card back to its normal look, which clears the verdict of the previous word.
    void SetAnswer(std::string_view word, const Sprite* sprite, std::string_view transcription,
                   std::string_view translationWord);
    void SetNormalSprite() { SetLook(normalSprite, normalNextButtonSprite, normalNextIconSprite, normalTextMaterial); }
    void SetCorrectSprite() { SetLook(correctSprite, correctNextButtonSprite, correctNextIconSprite, correctTextMaterial); }
    void SetWrongSprite() { SetLook(wrongSprite, wrongNextButtonSprite, wrongNextIconSprite, wrongTextMaterial); }
    void SetArticleClip(std::shared_ptr<const AudioClip> clip) { articleAudioClip = std::move(clip); }
    void SetAudioClip(std::shared_ptr<const AudioClip> clip) { wordAudioClip = std::move(clip); }
    void SetWordId(std::string id) { wordId = std::move(id); }
    void SetUppercase(bool isOn);
    void SetIllustrationVisibility(bool isVisible);
    void SetLabelVisibility(bool isVisible);
    void PeekWordLabel();
    static std::string WordToWordHint(std::string_view word);
    void CheckAnswer(bool delayed);
    // The action may be empty, and may run before the call returns.
    void ShowAnimation(float delay, Action action);
    void HideAnimation(float delay, Action action);
    void ShowNextButton();
    void HideNextButton();
    void HalfPulsAnimation();
    void EnableInput() { SetInput(true); }
    void DisableInput() { SetInput(false); }
    void ShowDeleteWordButton(bool show);
    void ShowPlayWordButton(bool show);
    void SetTimeout(float delay, Action action);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLook(const Sprite& background, const Sprite& nextButton, const Sprite& nextIcon, const LabelColors& colors);
    void SetInput(bool on);
    void SetAlpha(float alpha);
    Task PlayWord();
    Task Timeout(float delay, Action action);

    // Names the hint callback between OnEnable and OnDisable.
    std::uint64_t hintHandle_ = 0;
};

} // namespace tg
