#include "online/notifications/NotificationTemplates.h"

#include "online/notifications/EnableTrackingPopup.h"
#include "platform/engine/SceneObject.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"

namespace tg {

Template NotificationTemplates::EnableTrackingPopup() {
    return {"EnableTrackingPopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "EnableTrackingPopup");
                auto& popup = root.AddComponent<tg::EnableTrackingPopup>();
                const auto parts = PopupArt::MessageCard(
                    root,
                    {{900, 760}, "POPUP_TRACKING_TITLE", "POPUP_TRACKING_TEXT", "Continue", "POPUP_TRACKING_CONTINUE"},
                    palette);
                popup.membraneButton = &parts.backdrop;
                popup.continueButton = &parts.button;
                return root;
            }};
}

} // namespace tg
