#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace tg {

class ButtonAnimated;
class Text;
class Timer;

// The kana trainer's question card: the kana, an optional example word, the
// answer countdown and an optional play button. It slides in from the top and
// leaves to the right after a right answer, to the left after a wrong one;
// each animation gives its length, which the trainer waits for. A hidden
// countdown stays paused until the next Show with a time-out.
class AlphabetQuestion : public Component {
public:
    using Action = std::function<void()>;

    Event<> OnPlay;
    Event<> OnTimeout;
    Ref<Text> label;
    Ref<Text> example;
    Ref<Timer> timer;
    Ref<ButtonAnimated> playButton;
    Vector2 initialAnchoredPosition, initialAnchorMin, initialAnchorMax;
    float width = 0, height = 0;
    TweenHandle showTweener, correctTweener, wrongTweener;

    // A time-out of 0 or less shows no countdown.
    void Show(std::string_view labelText, std::string_view exampleText, float timeout, Action completion);
    void HideTimer();
    float ShowAnimation(Action completion);
    float CorrectAnimation(Action completion);
    float WrongAnimation(Action completion);
    void RestorePosition();
    void PauseTimer();
    void ResumeTimer();
    float TimeSpent() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void CompleteSlides();
    float SlideOut(bool toRight, TweenHandle& kept, Action completion);
    TweenHandle Slide(Vector2 to, float seconds, Action completion);

    bool timerShown_ = false;
    std::uint64_t timeoutHandle_ = 0, playHandle_ = 0;
};

} // namespace tg
