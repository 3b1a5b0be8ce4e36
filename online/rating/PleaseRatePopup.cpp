/*
 * Runs the rating prompt as three panels of which one is visible at a time. Start wires the
 * buttons: some only switch the panel, while the final choices go through Choose, which logs,
 * locks further prompts in the profile, saves and hides. Showing the prompt returns it to the
 * first panel.
 */
#include "online/rating/PleaseRatePopup.h"

#include "data/Profile.h"
#include "online/hub/InternetManager.h"
#include "platform/engine/SceneObject.h"
#include "shell/neighbours/Neighbours.h"

#include <string>

namespace tg {

void PleaseRatePopup::Start() {
    // Goes first, so that whatever the base attaches to the buttons stands ahead of the handlers
    // added below.
    SingletonPopup::Start();
    Ref<PleaseRatePopup> self(this);
    // Skips a missing button and guards the call, so a click that arrives after the prompt is
    // destroyed does nothing.
    const auto wire = [self](const Ref<ButtonAnimated>& button, void (PleaseRatePopup::*action)()) {
        if (button)
            button->onClick.Add([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    // After the base's own close handler has hidden the prompt.
    wire(closeButton, &PleaseRatePopup::RemindAfterOneDay);
    wire(rateNowButton, &PleaseRatePopup::RateNow);
    if (notLikeButton)
        notLikeButton->onClick.Add([self] {
            if (self) self->ShowStep(self->step2);
        });
    if (rateLaterButton)
        rateLaterButton->onClick.Add([self] {
            if (self) self->ShowStep(self->step3);
        });
    wire(writeMessageButton, &PleaseRatePopup::WriteMessage);
    wire(notWantButton, &PleaseRatePopup::NotWant);
    wire(afterOneDayButton, &PleaseRatePopup::RemindAfterOneDay);
    wire(afterThreeDayButton, &PleaseRatePopup::RemindAfterThreeDay);
    wire(afterOneWeekButton, &PleaseRatePopup::RemindAfterOneWeek);
    wire(afterOneMonthButton, &PleaseRatePopup::RemindAfterOneMonth);
}

void PleaseRatePopup::Show() {
    SingletonPopup::Show();
    ShowStep(step1);
}

void PleaseRatePopup::ShowStep(const Ref<SceneObject>& step) {
    for (const Ref<SceneObject>& panel : {step1, step2, step3})
        if (panel) panel->SetActive(panel == step);
}

// A null event means that nothing is logged. The lock is in minutes, so one day is 24 * 60 = 1440.
// It is saved before the prompt hides.
void PleaseRatePopup::Choose(const char* event, int minutes) {
    using namespace UniversalAnalytics;
    if (event && UniversalFirebaseApp::instance().isReady()) UniversalFirebaseAnalytics::instance().LogEvent(event, {});
    Profile& profile = Profile::instance();
    profile.LockPleaseRate(static_cast<float>(minutes));
    profile.Save();
    // The close button has hidden the prompt already; a second hide would
    // give its opener a second resume.
    if (Owner().ActiveSelf()) Hide();
}

void PleaseRatePopup::RateNow() {
    // The lock of 14400 minutes is ten days. It is set even if there is no InternetManager to open
    // the page.
    Choose("please_rate_like", RateNowLockDuration);
    if (InternetManager::instance) InternetManager::instance->OpenRateUrl();
}

void PleaseRatePopup::WriteMessage() {
    // Locks and hides the prompt before the form opens, so the two don't stand over each other.
    // This choice has no event.
    Choose(nullptr, RateNowLockDuration);
    // The form is made from its own stored template under the prompt's parent.
    if (SceneObject* parent = Owner().Parent()) Neighbours::SendMessagePopup(*parent).Show(std::string("User complaint"));
}

// Locks for 43200 minutes, 30 days, as long as the one-month reminder; only the event tells them
// apart.
void PleaseRatePopup::NotWant() { Choose("please_rate_dislike", NotWantLockDuration); }
void PleaseRatePopup::RemindAfterOneDay() { Choose("please_rate_later_one_day", OneDayLockDuration); }
void PleaseRatePopup::RemindAfterThreeDay() { Choose("please_rate_later_three_day", ThreeDayLockDuration); }
void PleaseRatePopup::RemindAfterOneWeek() { Choose("please_rate_later_one_week", OneWeekLockDuration); }
void PleaseRatePopup::RemindAfterOneMonth() { Choose("please_rate_later_one_month", OneMonthLockDuration); }

} // namespace tg
