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
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, {900, 760}, {0, 0}, palette);
                PopupArt::LocalizedText(card, "Title", "POPUP_TRACKING_TITLE",
                                        {.size = 72, .color = palette.ink, .bold = true}, {0, 250}, {800, 120});
                PopupArt::LocalizedText(card, "Text", "POPUP_TRACKING_TEXT", {.size = 44, .color = palette.mutedInk},
                                        {0, 40}, {780, 280});
                popup.continueButton = &PopupArt::PillButton(card, "Continue", "POPUP_TRACKING_CONTINUE", {0, -250},
                                                             560, palette.accent, palette.onAccent);
                return root;
            }};
}

} // namespace tg
