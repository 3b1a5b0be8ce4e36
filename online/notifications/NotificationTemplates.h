#pragma once

#include "platform/engine/Template.h"

namespace tg {

// The stored art of the notification and consent dialogs.
class NotificationTemplates {
public:
    static Template EnableTrackingPopup();
    static Template NotificationPopup();
};

} // namespace tg
