#pragma once

#include "data/DictionaryWord.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Tween.h"
#include "trainers/truefalse/TrueFalseTuning.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class AudioClip;
class ButtonAnimated;
class Image;
class Question;
class SceneObject;
class SwipeManager;
class Text;
class Tutorial;
class TutorialStep;

// The true-or-false game: a card pairs a word's picture and native name with a
// Japanese word, and the learner says whether they belong together (buttons,
// or a swipe right for true and left for false). Right answers grow a streak
// and fill a bar that drains all the time, faster at higher game levels; a
// full bar raises the level and pays energy. The game has no end.
//
// A card takes one answer: from its arrival until it is judged, and never
// while the game is paused. At most one bar animation runs; a new one first
// finishes the running one, so a full bar pays once even when the next
// answer comes while it is still filling.
class TrueFalse : public Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* SceneName = "TrueFalse";
    static constexpr const char* TutorialName = "TrueFalseTutorial";
    static constexpr float ProgressSeconds = 0.75f;

    // The words not yet shown since the pool was last filled; kept across scenes.
    static inline std::vector<std::string> wordIdList;
    // Refills the pool: the words of the course lessons up to the learner's
    // highest level that have progress in any skill, else those of level 1,
    // without the ignored words. The openers call it before loading the scene.
    static void PrepareWordIdList();

    Ref<SceneObject> popupLayer;
    Template trueFalseTutorial;
    Template hintPrefab;
    Template rewardPrefab;
    std::shared_ptr<const AudioClip> correctAudioClip, wrongAudioClip;
    Ref<Question> questionControler;
    Ref<Image> progress;
    Ref<SceneObject> progressFinish;
    Ref<Text> gameLevelText;
    Ref<Text> currentResultText; // carries a Localize component with the parameter "number"
    Ref<Text> bestResultText;    // the same
    Ref<ButtonAnimated> buttonTrue, buttonFalse;
    Ref<SwipeManager> swipeManager;
    Ref<SceneObject> noWordsCard; // shown instead of the card when the pool is empty
    TrueFalseTuning tuning;

    std::string activeWordId;
    bool isCardCorrect = false;
    std::vector<std::string> usedWordIdList;
    std::vector<DictionaryWord> courseWordList, nativeWordList;
    bool isGamePaused = false;
    bool isProgressActive = true;
    int gameLevel = 1;
    int correctAnswerCount = 0;
    TweenHandle progressTweener;
    Ref<Tutorial> tutorial; // made from trueFalseTutorial

    void OnCardTrue();
    void OnCardFalse();
    void Pause();
    void Resume();
    void ShowTutorial();
    void LoadPreviousScene();
    float ProgressValue() const { return progressValue_; }
    void SetProgressValue(float value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Answer(bool saidTrue);
    void UpdateGameStats();
    void ShowNextCard();
    void ShowNoWords();
    void AnswerCorrect(Action action);
    void AnswerWrong(Action action);
    void LevelUp();
    void ShowProgressAnimation(float value, Action action);
    void CompleteProgressAnimation();
    void ShowFinishAnimation();
    // A card in place takes input unless the game is paused.
    void ApplyInput();
    void PrepareTutorial();
    void AimTutorialStep(TutorialStep& step);
    SceneObject& Layer();
    void SetTimeout(double seconds, Action action);
    Task Timeout(double seconds, Action action);
    Task ShowTutorialAtEndOfFrame(Ref<Tutorial> shown);

    float progressValue_ = 0;
    bool cardOpen_ = false; // the card is in place and not yet answered
    std::uint64_t progressSerial_ = 0;
    TweenHandle finishTweener_;
    std::vector<std::function<void()>> unwire_;
};

} // namespace tg
