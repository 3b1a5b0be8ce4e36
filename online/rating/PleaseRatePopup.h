#pragma once

#include "platform/engine/Ref.h"
#include "shell/frame/SingletonPopup.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

// Asks in up to three steps whether the application pleases the learner and
// leads to the store page, to the message form or to a later reminder. Every
// choice closes the prompt for a number of minutes and saves the profile; a
// tap on the backdrop closes it without a lock.
class PleaseRatePopup : public SingletonPopup<PleaseRatePopup> {
public:
    static constexpr int RateNowLockDuration = 14400;   // minutes
    static constexpr int NotWantLockDuration = 43200;
    static constexpr int OneDayLockDuration = 1440;
    static constexpr int ThreeDayLockDuration = 4320;
    static constexpr int OneWeekLockDuration = 10080;
    static constexpr int OneMonthLockDuration = 43200;

    Ref<SceneObject> step1;
    Ref<ButtonAnimated> rateNowButton, notLikeButton, rateLaterButton;
    Ref<SceneObject> step2;
    Ref<ButtonAnimated> writeMessageButton, notWantButton;
    Ref<SceneObject> step3;
    Ref<ButtonAnimated> afterOneDayButton, afterThreeDayButton, afterOneWeekButton, afterOneMonthButton;

    void Start() override;
    // Always on the first step.
    void Show() override;

    void RateNow();
    void WriteMessage();
    void NotWant();
    void RemindAfterOneDay();
    void RemindAfterThreeDay();
    void RemindAfterOneWeek();
    void RemindAfterOneMonth();

private:
    void ShowStep(const Ref<SceneObject>& step);
    void Choose(const char* event, int minutes);
};

} // namespace tg
