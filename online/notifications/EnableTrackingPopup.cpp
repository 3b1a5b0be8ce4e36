/*
 * Makes a click on the continue button close the dialog, provided the popup still exists by then.
 */
#include "online/notifications/EnableTrackingPopup.h"

namespace tg {

void EnableTrackingPopup::Start() {
    SingletonPopup::Start();
    if (!continueButton) return;
    Ref<EnableTrackingPopup> self(this);
    continueButton->onClick.Add([self] {
        if (self) self->ShowTrackingRequest();
    });
}

} // namespace tg
