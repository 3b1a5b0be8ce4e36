#include "shell/tracking/EnableTrackingTrigger.h"

#include "online/notifications/EnableTrackingPopup.h"
#include "platform/engine/Time.h"
#include "shell/frame/PopupSettings.h"

namespace tg {

void EnableTrackingTrigger::Update() { timeSinceLastClick += Time::deltaTime(); }

void EnableTrackingTrigger::OnPointerClick(PointerEventData&) {
    if (timeSinceLastClick >= maxClickDelay) {
        // Too slow: this tap starts a new count.
        timeSinceLastClick = 0;
        totalClicks = 1;
        return;
    }
    timeSinceLastClick = 0;
    if (++totalClicks < ClicksToOpen) return;
    SceneObject& layer = PopupSettings::FindPopupLayer("EnableTrackingTrigger:OnPointerClick()");
    EnableTrackingPopup::CreateInstance(enableTrackingPrefab, layer).Show();
}

} // namespace tg
