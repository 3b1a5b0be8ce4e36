#pragma once

#include "data/Dictionary.h"
#include "data/DictionaryWord.h"
#include "data/Profile.h"
#include "lessons/LessonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tg {

class AnswerList;
class LetterList;
class ButtonAnimated;
class Progress;
class Question;
class SceneObject;
class Text;

// The controller of a lesson screen: it takes the run from the hand-off
// record, asks its words one card at a time, records every answer in the
// learner's word progress, brings missed words back, waits for a card's exit
// animations, and at the end scores the run and opens its result popup.
//
// A card is loading (its assets come), then open (from its slide-in on: the
// answer cards, the menus and the countdown take input), then frozen (judged;
// only the commit of a delayed answer still counts), then leaving (its exit
// animations, at most 2 s). Paused lies on top of any of them: no input, no
// countdown. Pauses nest; the time paused counts from the outermost pause, and
// only the last resume opens the card again.
class Lesson : public Component, public LessonEnums {
public:
    using Action = std::function<void()>;
    using DoneAction = std::function<void(Action done)>;
    enum class CardState { Loading, Open, Frozen, Leaving, Finished };
    static constexpr int RunLength = 36;
    static constexpr int DebugRunLength = 4;

    // The hand-off record, filled by the start popups before the scene loads.
    static inline std::string lessonName;
    static inline Profile::LessonType lessonType = Profile::LessonType::Lesson;
    static inline int level = 0;
    static inline int id = 0; // 0 for exams and custom runs
    static inline std::vector<std::string> wordIdList{"1_1", "1_2", "1_3", "1_4"};
    static inline Ref<Lesson> instance;

    Ref<SceneObject> popupLayer;
    Ref<SceneObject> lessonMenu, examMenu;
    Ref<ButtonAnimated> lessonMenuHelpButton;
    Ref<ButtonAnimated> examMenuClockButton, examMenuHelpButton, examMenuPassButton;
    Ref<Text> examMenuClockText, examMenuHelpText, examMenuPassText;
    Ref<SceneObject> heartBox;
    Ref<Text> heartCounterText;
    Ref<SceneObject> brokenHeart; // with two child halves
    Ref<Question> questionControler;
    Ref<Progress> progressControler;
    Ref<AnswerList> answerListControler;
    Ref<LetterList> letterListControler;
    Template lessonCompletePrefab, customCompletePrefab;
    Template examPassedPrefab, examFailedPrefab, skipExamPrefab, fixMistakePrefab, deleteWordPrefab;
    Template hintPrefab;
    int minReward = 20;
    int maxReward = 60;
    int rewardPenaltyPerLessonRepeat = 3;

    bool isDebugBuild = false;
    int totalCorrectAnswer = 0;
    int totalWrongAnswer = 0;
    int totalQuestion = 0;
    float totalTime = 0;
    std::int64_t pauseStartTime = 0; // local ticks
    float totalTimeWhilePaused = 0;
    std::vector<std::string> knownWordIdList;
    std::vector<std::string> repeatWordIdList;
    std::string activeWordId;
    int heartCounter = 0;
    std::vector<std::string> originalWordIdList;
    std::vector<int> lessonIdList;
    std::vector<DictionaryWord> wordListCourse;
    std::vector<DictionaryWord> wordListNative;
    std::vector<std::string> wrongAnswerWordIdList;
    AnswerFormatType answerFormat = AnswerFormatType::Default;
    int hintUsedTimes = 0;
    float skipExamFail = 0; // above 0: exams offer to fix a mistake instead of taking hearts
    int fixMistakeUsed = 0;
    int maxFixMistake = 1;
    bool isContinueExam = false; // a fix was declined: no more offers

    virtual Profile::SkillType skill() const = 0;
    virtual void AnswerCorrect(bool delayed);
    virtual void AnswerWrong(bool delayed);
    virtual void AnswerTimeout(bool delayed);
    virtual void AnswerHelp(bool delayed);
    virtual void ShowNextCard();
    virtual void LessonComplete();
    virtual void ExamPassed();
    virtual void ExamFailed();
    virtual void CustomComplete();

    void NextCard(AnswerType type, float timeToAnswer);
    // The exam's offer after a wrong or timed-out card; the actions are the
    // card's exits so far.
    void OfferToFixMistake(std::vector<DoneAction> actions, AnswerType type);
    void DeleteWord(const std::string& wordId);
    void ShowBrokenHeart();
    void Pause();
    void Resume();
    // The lesson menu's help; a tour may call it while it pauses the card.
    void Help();
    void EnableLessonExamMenu();
    void DisableLessonExamMenu();
    void LoadPreviousScene();
    static std::int64_t GetFib(int n);
    // Runs the actions with one shared done callback and then the
    // continuation, once: when all reported done or after `timeout` seconds.
    TaskHandle WaitAllAction(std::vector<DoneAction> actions, Action action, double timeout);

    CardState cardState() const { return cardState_; }
    bool IsPaused() const { return pauseDepth_ > 0; }
    bool IsExam() const { return lessonType == Profile::LessonType::Exam; }
    bool IsCustom() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    // The answer cards and the countdown of the active word.
    struct CardPlan {
        int answers = 1;
        float seconds = 20;
        bool preview = false;
    };
    // Learn and Listen: the plan of a known word by its progress.
    virtual CardPlan KnownWordPlan(float progress) const = 0;
    virtual Dictionary::SourceType QuestionSource() const = 0;
    virtual bool AnswerWithArticle() const = 0;
    // The card's assets are in: the voice's length sets the feedback delay, or
    // the word is played.
    virtual void OnCardAssetsReady() = 0;
    // The hearts of an exam run.
    virtual int ExamHearts() const { return Profile::instance().heartsPerExam; }
    // The skill's tours, prepared before the first card so that its arrival
    // can start one.
    virtual void PrepareTutorial() {}
    // The toolbar's tutorial button: the skill's tours again, at once.
    virtual void ReplayTutorial() {}
    // The card part of Learn and Listen: the word, its answer cards, its timer
    // and the word card.
    void ShowAnswerCard();
    // The word card of the active word with a countdown of `seconds`, shown
    // or hidden; the card opens once its assets are in.
    void ShowQuestionCard(float seconds, bool timerShown);
    void LogEvent(const std::string& name, bool withId, bool withLevel = true) const;

private:
    void WireAnswerList();
    void WireExamMenu();
    // Opens one of the popups that stand over a running card: the card waits
    // paused until the popup hides.
    template <typename T>
    T& OpenOverCard(const Template& popupTemplate);
    void ShowHearts();
    void ExamClock();
    void ExamHelp();
    void ExamPass();
    // The card's board shows its help.
    void ShowHelp();
    int ExamPercent() const;
    // Whether an answer event may judge the card now.
    bool AcceptAnswer(bool delayed);
    void Freeze(bool delayed);
    void OpenCard();
    void CardArrived();
    void RefreshInput();
    void EndOfRun();
    void RemoveActiveWord();
    void UpdateWordsMasteredCounter();
    Task WaitAll(std::vector<DoneAction> actions, Action action, double timeout);

    CardState cardState_ = CardState::Loading;
    bool delayedPending_ = false; // frozen by a delayed answer that awaits its commit
    bool arrived_ = false;        // the word card has slid in
    int pauseDepth_ = 0;
    int fixedWrongAnswers_ = 0; // fixes of wrong answers; a fixed time-out offsets nothing
    bool brokenHeartRest_ = false; // the broken heart's own place is taken
    Vector2 brokenHeartHome_, halfHome_[2];
    TweenHandle heartTweens_[2];
    std::uint64_t assetsReadyHandle_ = 0;
};

} // namespace tg
