#pragma once

#include "platform/engine/Ref.h"
#include "shell/frame/SingletonPopup.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

// The tracking-consent dialog. This platform keeps no advertising id, so
// nothing is asked, stored or sent: continuing only closes the dialog.
class EnableTrackingPopup : public SingletonPopup<EnableTrackingPopup> {
public:
    Ref<ButtonAnimated> continueButton;

    // Whether a reward must be followed by the consent request: never here.
    static bool IsTrackingRequired() { return false; }

    void Start() override;
    void ShowTrackingRequest() { Hide(); }
};

} // namespace tg
