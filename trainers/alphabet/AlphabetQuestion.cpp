/*
 * Moves the question card in and out and runs its answer countdown. Awake remembers the card's
 * resting place and passes the timer's and the play button's events on as the card's own. Show
 * fills in the texts, sets the countdown and slides the card in; CorrectAnimation and
 * WrongAnimation share SlideOut for leaving. Every animation first completes the slides still
 * running and goes back to the remembered place, so Awake has to run before any of them.
 */
#include "trainers/alphabet/AlphabetQuestion.h"

#include "data/Profile.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TransformTween.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/ParentEdge.h"
#include "shell/widgets/Timer.h"
#include "trainers/alphabet/Alphabet.h"

namespace tg {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.3f;

void Run(const AlphabetQuestion::Action& action) {
    if (action) action();
}

void Complete(const TweenHandle& tween) {
    if (tween && tween->IsActive()) tween->Complete();
}

} // namespace

void AlphabetQuestion::Awake() {
    RectTransform& rect = Transform();
    // Read once, before any slide has moved the card; RestorePosition and ShowAnimation both
    // return to these values.
    initialAnchoredPosition = rect.anchoredPosition;
    initialAnchorMin = rect.anchorMin;
    initialAnchorMax = rect.anchorMax;
    width = rect.Size().x;
    height = rect.Size().y;
    Ref<AlphabetQuestion> self(this);
    if (timer)
        timeoutHandle_ = timer->OnTimeout.Add([self] {
            if (self) self->OnTimeout.Invoke();
        });
    if (playButton)
        playHandle_ = playButton->onClick.Add([self] {
            if (self) self->OnPlay.Invoke();
        });
}

void AlphabetQuestion::OnDestroy() {
    if (timer) timer->OnTimeout.Remove(timeoutHandle_);
    if (playButton) playButton->onClick.Remove(playHandle_);
}

void AlphabetQuestion::Show(std::string_view labelText, std::string_view exampleText, float timeout,
                            Action completion) {
    if (label) label->text = Alphabet::AddFormattingTags(std::string(labelText));
    if (example) example->text = Alphabet::AddFormattingTags(std::string(exampleText));
    timerShown_ = timeout > 0;
    if (timer) {
        timer->Owner().SetActive(timerShown_);
        timer->timeAmount = timeout;
        timer->ResetTime(false);
        if (timerShown_) timer->Resume();
        else timer->Pause();
    }
    ShowAnimation(std::move(completion));
}

void AlphabetQuestion::HideTimer() {
    timerShown_ = false;
    if (!timer) return;
    timer->Pause();
    timer->Owner().SetActive(false);
}

void AlphabetQuestion::PauseTimer() {
    if (timer) timer->Pause();
}

void AlphabetQuestion::ResumeTimer() {
    // After HideTimer, or a Show without a time-out, this does nothing, so resuming a lesson
    // cannot start a hidden countdown.
    if (timer && timerShown_) timer->Resume();
}

// The timer holds the time left: a timeAmount of 10 with a time of 7 gives 3. Without a timer the
// result is 0.
float AlphabetQuestion::TimeSpent() const { return timer ? timer->timeAmount - timer->time : 0; }

void AlphabetQuestion::RestorePosition() {
    RectTransform& rect = Transform();
    rect.SetAnchors(initialAnchorMin, initialAnchorMax);
    rect.anchoredPosition = initialAnchoredPosition;
}

TweenHandle AlphabetQuestion::Slide(Vector2 to, float seconds, Action completion) {
    return TransformTween::AnchoredMove(*this, to, seconds)
        ->SetEase(Ease::OutSine)
        ->OnComplete([completion = std::move(completion)] { Run(completion); });
}

// Two slides of the card would fight over its position: a new one first ends
// any that still runs.
void AlphabetQuestion::CompleteSlides() {
    Complete(showTweener);
    Complete(correctTweener);
    Complete(wrongTweener);
}

float AlphabetQuestion::ShowAnimation(Action completion) {
    // Completing comes before restoring: a slide completed afterwards would put the card at its
    // own end point again.
    CompleteSlides();
    RestorePosition();
    if (!Profile::instance().effects.animateQuestion) {
        // Without animation the card already stands in place, so the completion runs inside this
        // call and the length is 0.
        Run(completion);
        return 0;
    }
    Transform().anchoredPosition = ParentEdge::Outside(Transform(), ParentEdge::Edge::Top);
    showTweener = Slide(initialAnchoredPosition, kShowSeconds, std::move(completion));
    return kShowSeconds;
}

// `kept` is the member that stores the new slide, which lets the next CompleteSlides find it.
float AlphabetQuestion::SlideOut(bool toRight, TweenHandle& kept, Action completion) {
    CompleteSlides();
    RestorePosition();
    const Vector2 outside =
        ParentEdge::Outside(Transform(), toRight ? ParentEdge::Edge::Right : ParentEdge::Edge::Left);
    if (!Profile::instance().effects.animateQuestion) {
        // The card leaves the screen even when it is not animated, in one jump.
        Transform().anchoredPosition = outside;
        Run(completion);
        return 0;
    }
    kept = Slide(outside, kLeaveSeconds, std::move(completion));
    return kLeaveSeconds;
}

float AlphabetQuestion::CorrectAnimation(Action completion) { return SlideOut(true, correctTweener, std::move(completion)); }

float AlphabetQuestion::WrongAnimation(Action completion) { return SlideOut(false, wrongTweener, std::move(completion)); }

} // namespace tg
