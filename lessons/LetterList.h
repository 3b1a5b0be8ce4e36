#pragma once

#include "lessons/AnswerEvents.h"
#include "lessons/SyllableData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class ButtonAnimated;
class Keyboard;
class LetterCardFrame;
class SceneObject;

// The answer area of the Write screen: the learner spells the word by moving
// syllable tiles from a shuffled bank into a row of frames. Difficulty 1
// pre-fills part of the word, 2 asks for every syllable, 3 adds distractors;
// the kanji in fullwidth brackets is always given. A filled board is checked
// at once by a button or after a countdown that the learner may cancel; any
// outcome but a right answer replays the answer by moving the tiles. It
// reports through the same answer events as the answer cards.
//
// Input follows EnableInput/DisableInput only: a re-layout (the screen
// changed its size) keeps it off while the card is judged or paused, and a
// pending check countdown waits while input is off.
class LetterList : public Component {
public:
    using Action = std::function<void()>;
    using AnswerType = LessonEnums::AnswerType;
    static constexpr float TimeToCancelAnswerCheck = 1.5f;
    static constexpr int MaximumCardAmount = 24;
    static constexpr float FrameSpacing = 16;
    static constexpr double WaitLimitSeconds = 2;

    // How a row of items is split: the first and the second row, and the
    // index of a space dropped at the break (-1 for none).
    struct RowPlan {
        int first = 0;
        int second = 0;
        int dropped = -1;
        float spacing = FrameSpacing;
    };
    static RowPlan PlanFrameRows(const std::vector<std::string>& syllables);
    static RowPlan PlanBankRows(const std::vector<float>& widths, float bankWidth);

    float minDelay = 0;
    float correctDelay = 1;
    float wrongDelay = 2;
    float timeoutDelay = 1.5f;
    float helpDelay = 1.5f;
    Template letterFramePrefab, letterCardPrefab;
    Ref<SceneObject> frameContainer, cardContainer;
    Ref<SceneObject> checkTimer;
    Template keyboardPrefab;
    Ref<SceneObject> cancelCheckPanel;
    Ref<ButtonAnimated> cancelCheckButton;
    Ref<SceneObject> checkAnswerPanel;
    Ref<ButtonAnimated> checkAnswerButton;
    CorrectAnswerEvent onCorrect;
    WrongAnswerEvent onWrong;
    TimeoutAnswerEvent onTimeout;
    HelpAnswerEvent onHelp;
    AnswerTypeEvent onNext;
    Ref<Keyboard> keyboard;
    std::string correctWord;
    int difficulty = 1;
    std::vector<SyllableData> syllableList; // bank order
    TweenHandle checkTimerTweener;
    std::int64_t showTime = 0; // local ticks
    std::vector<Ref<SceneObject>> hiddenObjectList;
    bool checkAnswerManually = false;
    int lastScreenWidth = 0, lastScreenHeight = 0;

    // Lays out a word and returns how many frames the learner must fill.
    int ShowLetterList(const std::string& word, int requestedDifficulty);
    void EnableInput();
    void DisableInput();
    void AnswerHelp();
    void AnswerTimeout();
    void HideLetterList(Action action);
    void CheckAnswer();
    void CacnelAnswerCheck();
    void LetterCardClick(LetterCardFrame& tile);
    void LetterFrameClick(LetterCardFrame& frame);
    // The frames in word order.
    const std::vector<Ref<LetterCardFrame>>& Frames() const { return frames_; }
    bool IsInputEnabled() const { return inputEnabled_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ClearBoard();
    void ArrangeFrames();
    void ArrangeBank();
    void ApplyInput();
    void PrepareCheck();
    void StopPendingCheck();
    void ShowHiddenTiles();
    bool Judge();
    void AnswerCorrect();
    void AnswerWrong();
    void Outcome(AnswerType type, float delay);
    Task Replay(AnswerType type, float delay);
    Task NextAfter(AnswerType type, float delay);
    Task WaitHide(Action action, std::shared_ptr<int> left);
    Task Relayout();

    std::vector<Ref<LetterCardFrame>> frames_;
    std::string requestedWord_;
    bool inputEnabled_ = false;
    bool judged_ = false;
    bool checkPending_ = false;
    bool relayoutPending_ = false;
};

} // namespace tg
