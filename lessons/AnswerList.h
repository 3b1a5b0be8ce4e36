#pragma once

#include "data/Dictionary.h"
#include "lessons/AnswerEvents.h"
#include "lessons/ToolbarSwitches.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class AnswerButton;
class AudioClip;

// The answer cards of the Learn and Listen screens: one to six cards per
// word, of which one is right. It judges a tap, lights the right card, plays a
// feedback sound, waits a feedback delay that grows with the learner's mean
// answer time, and then reports the outcome through onNext.
//
// The first wrong tap of a word turns its later right tap, time-out or help
// into Wrong. A lesson (ignoreWrongAnswer) lets the learner go on choosing
// after a wrong tap; an exam ends the card with it.
class AnswerList : public Component {
public:
    using Action = std::function<void()>;
    using AnswerType = LessonEnums::AnswerType;
    static constexpr double HideTimeoutSeconds = 2;

    std::shared_ptr<const AudioClip> correctAudioClip, wrongAudioClip, timeoutAudioClip, helpAudioClip;
    float minDelay = 0;
    float correctDelay = 1;
    float wrongDelay = 2;
    float timeoutDelay = 1.5f;
    float helpDelay = 1.5f;
    bool answerWithSprite = false;
    bool ignoreWrongAnswer = false;
    bool autoHideAnswer = false;
    int answerAttempts = 1;
    CorrectAnswerEvent onCorrect;
    WrongAnswerEvent onWrong;
    TimeoutAnswerEvent onTimeout;
    HelpAnswerEvent onHelp;
    AnswerTypeEvent onNext;
    DeleteWordEvent onDelete;
    std::vector<Ref<AnswerButton>> answerList;         // display order of the current word
    std::vector<Ref<AnswerButton>> originalAnswerList; // template order
    int visibleAnswerAmount = 4;
    std::int64_t showTime = 0; // local ticks
    double totalAnswerTime = 0; // milliseconds
    int totalAnswerAmount = 0;
    float timeToAnswer = 0;
    bool isAppFocused = true;

    void ShowAnswerList(const std::vector<std::string>& wordIdList, const std::string& correctWordId,
                        Dictionary::SourceType questionSource, Dictionary::SourceType answerSource, bool withArticle);
    void EnableInput();
    void DisableInput(bool skipCorrectAnswer);
    void PeekWordLabels();
    void HideAnswerList(Action action);
    void AnswerCorrect(bool delayed);
    void AnswerWrong(bool delayed);
    void AnswerTimeout(bool delayed);
    void AnswerHelp(bool delayed);
    AnswerButton* GetCorrectAnswer() const;
    float CalculateDelayMultiplier();
    float CalculateTimeToAnswer() const { return timeToAnswer; }
    std::vector<Ref<AnswerButton>> GetOrderedAnswerList(int answerAmount) const;
    void UpdateUppercase();
    void UpdateIllustrationLabelVisibility();
    void SetTimeout(float delay, Action action);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override { isAppFocused = focused; }

private:
    void ShowLoaded(const std::vector<std::string>& wordIdList, const std::string& correctWordId,
                    Dictionary::SourceType questionSource, Dictionary::SourceType answerSource, bool withArticle,
                    const std::vector<std::shared_ptr<struct AssetData>>& assets);
    void PlaySound(const std::shared_ptr<const AudioClip>& clip) const;
    void LightCorrectAnswer() const;
    void NextAfter(float delay, AnswerType outcome);
    Task Timeout(float delay, Action action);
    Task RevealThenNext(float delay, bool delayed);
    Task WaitHideAnswerList(Action action, std::shared_ptr<int> counter);

    ToolbarSwitches toolbar_;
    bool followsToolbar_ = false;
};

} // namespace tg
