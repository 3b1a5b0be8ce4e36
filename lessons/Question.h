#pragma once

#include "data/Profile.h"
#include "lessons/ToolbarSwitches.h"
#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"
#include "shell/widgets/ParentEdge.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class AudioClip;
class ButtonAnimated;
class Image;
class SceneObject;
class Text;
class Timer;

// The word card of a lesson: the word's picture and native word, optionally a
// course word, gender tags, a favourite toggle, two voice buttons, a hint that
// hides the words and the answer countdown. It loads its picture and voice
// from the word's bundles, slides in from the top once they are there and
// slides out to the right, the left or the top when the answer is judged.
//
// The countdown runs only between a card's slide-in and its judgement, and
// never while the card is paused or its timer hidden: Resume does not bring
// back a countdown that StopCountdown or a slide-out has ended.
class Question : public Component {
public:
    using Action = std::function<void()>;

    Ref<Image> iconImage;
    Ref<Image> noIllustrationImage;
    Ref<Text> nativeWordTMP;
    Ref<Text> courseWordTMP;
    Ref<Text> wordHintTMP;
    Ref<ButtonAnimated> wordHintButton;
    Ref<Timer> timer;
    Sprite favoritesCheckedSprite;
    Color favoritesCheckedColor = Color::White();
    Sprite favoritesNormalSprite;
    Color favoritesNormalColor = Color::White();
    Ref<ButtonAnimated> favorites;
    std::vector<Ref<SceneObject>> genderTagList; // feminine, masculine, neuter
    Event<> OnShowQuestion;
    Event<> OnAssetsReady;
    Ref<ButtonAnimated> normalPronunButton;
    Ref<ButtonAnimated> slowerPronunButton;
    Vector2 anchoredPosition;
    std::shared_ptr<const AudioClip> articleAudioClip;
    std::shared_ptr<const AudioClip> wordAudioClip;
    bool withArticle = false;
    bool isPaused = false;
    bool isGenderIconVisibile = false;
    TweenHandle showQuestionTweener;
    TweenHandle showCorrectTweener;
    TweenHandle showWrongTweener;

    // answerWordId "" shows no course word.
    void ShowQuestion(Profile::SkillType skill, const std::string& nativeWordId, bool withArticle,
                      const std::string& answerWordId, Action action);
    void ShowQuestionCorrect(std::string_view wordId);
    void ShowCorrect(Action action);
    void ShowWrong(Action action);
    void ShowTimeout(Action action);
    void PlayAudio(bool isSlowerPronunciation);
    void NormalPronunciation() { PlayAudio(false); }
    void SlowerPronunciation() { PlayAudio(true); }
    float GetAudioClipLength() const;
    void ShowTimer();
    // Hides the countdown and keeps it stopped until ShowTimer.
    void HideTimer();
    void Pause();
    void Resume();
    // The card is judged: its countdown ends until the next ShowQuestion.
    void StopCountdown();
    void PeekWordLabel();
    void ShowWordGender(std::string_view gender);
    void UpdateUppercase();
    void UpdateIllustrationVisibility();
    void UpdateLabelVisibility();
    static std::string WordToWordHint(std::string_view word);

    void Awake() override;
    void OnEnable() override;

private:
    using Edge = ParentEdge::Edge;
    // The anchored position that puts the card just outside its parent's edge.
    Vector2 Outside(Edge edge) const;
    TweenHandle Slide(Vector2 from, Vector2 to, float duration, Action done);
    void SlideOut(Edge edge, TweenHandle* kept, Action action);
    void ShowLoaded(Profile::SkillType skill, const std::string& nativeWordId, const std::string& answerWordId,
                    std::vector<std::shared_ptr<struct AssetData>> assets, Action action);
    void ShowFavorite(bool isFavorite);
    void UpdateCountdown();
    Task PlayWordAfter(double seconds, bool slower);

    bool wired_ = false;
    ToolbarSwitches toolbar_;
    bool countdownLive_ = false; // between a slide-in and the card's judgement
    bool timerHidden_ = false;
};

} // namespace tg
