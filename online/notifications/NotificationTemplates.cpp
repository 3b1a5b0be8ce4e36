/*
 * Builds the object trees of two dialogs in code. Each method returns a name with a function that,
 * given a parent, makes the root, adds the popup component, draws the card and hands the finished
 * buttons to the component's fields. The popup classes do the rest: they attach behaviour to those
 * fields and choose what the boxes show.
 */
#include "online/notifications/NotificationTemplates.h"

#include "online/notifications/CheckBoxArt.h"
#include "online/notifications/EnableTrackingPopup.h"
#include "online/notifications/NotificationPopup.h"
#include "platform/engine/SceneObject.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"

#include <array>

namespace tg {

// Takes the whole layout from MessageCard and only links its backdrop and button to the component.
// The tg:: before the component type is needed because, inside this class, the plain name means
// this method.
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

Template NotificationTemplates::NotificationPopup() {
    return {"NotificationPopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "NotificationPopup");
                auto& popup = root.AddComponent<tg::NotificationPopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                // Positions on the card are measured from its centre, so top is 1180 / 2 = 590 and
                // the title at top - 130 stands at y = 460.
                constexpr Vector2 Size{940, 1180};
                SceneObject& card = PopupArt::Card(root, Size, {0, 0}, palette);
                const float top = Size.y / 2;
                PopupArt::LocalizedText(card, "Title", "NOTIFICATION_POPUP_TITLE",
                                        {.size = 80, .color = palette.ink, .bold = true}, {0, top - 130},
                                        {Size.x - 100, 110});
                PopupArt::LocalizedText(card, "Text", "NOTIFICATION_POPUP_TEXT",
                                        {.size = 44, .color = palette.mutedInk}, {0, top - 250}, {Size.x - 120, 120});
                // Ties a row's object name and text key to the popup field that receives its
                // button, so the loop can fill all four fields alike.
                struct Row {
                    const char* name;
                    const char* key;
                    Ref<ButtonAnimated> tg::NotificationPopup::*checkbox;
                };
                constexpr std::array<Row, 4> Rows{{
                    {"FullEnergy", "NOTIFICATION_POPUP_FULL_ENERGY", &tg::NotificationPopup::fullEnergyCheckbox},
                    {"Morning", "NOTIFICATION_POPUP_MORNING", &tg::NotificationPopup::morningReminderCheckbox},
                    {"Afternoon", "NOTIFICATION_POPUP_AFTERNOON", &tg::NotificationPopup::afternoonReminderCheckbox},
                    {"Evening", "NOTIFICATION_POPUP_EVENING", &tg::NotificationPopup::eveningReminderCheckbox},
                }};
                constexpr float RowHeight = 150, FirstRow = 360;
                for (std::size_t i = 0; i < Rows.size(); ++i) {
                    // Rows step down by 150 from 590 - 360: their centres are at 230, 80, -70 and
                    // -220. Each is 150 - 24 = 126 high, which leaves a gap of 24 between
                    // neighbours.
                    const float y = top - FirstRow - RowHeight * static_cast<float>(i);
                    SceneObject& row = SceneObject::Create(card, Rows[i].name);
                    row.Transform().anchoredPosition = {0, y};
                    row.Transform().SetSize({Size.x - 120, RowHeight - 24});
                    PopupArt::RoundedImage(row, palette.quiet.WithAlpha(0.45f), 28);
                    // The label is 620 wide and shifted left by 70, so it covers x from -380 to
                    // 240 and ends before the checkbox, whose left edge is at 282.
                    PopupArt::LocalizedText(row, "Label", Rows[i].key,
                                            {.size = 48, .color = palette.ink, .alignment = Alignment::MiddleLeft},
                                            {-70, 0}, {Size.x - 320, RowHeight - 24});
                    SceneObject& box = SceneObject::Create(row, "Checkbox");
                    // The row is 820 wide, so the box's centre is at 410 - 80 = 330 and its right
                    // edge at 378, 32 inside the row.
                    box.Transform().anchoredPosition = {(Size.x - 120) / 2 - 80, 0};
                    box.Transform().SetSize({96, 96});
                    Image& image = box.AddComponent<Image>();
                    // The button sits on the box alone, so its image has to receive the taps; the
                    // row around it has no button.
                    image.raycastTarget = true;
                    auto& button = box.AddComponent<ButtonAnimated>();
                    // NotificationPopup::Awake skips an empty field, so a box that isn't stored
                    // here would get no click handler.
                    popup.*Rows[i].checkbox = &button;
                }
                // The boxes get no sprite while they are built. The popup puts one of these two on
                // each when it is shown, according to the setting.
                popup.checkboxOnSprite = CheckBoxArt::On(palette);
                popup.checkboxOffSprite = CheckBoxArt::Off(palette);
                // The pill serves as the close button, so finishing and closing are the same
                // action. At 125 - 590 = -465 its centre is 125 above the card's lower edge.
                popup.closeButton = &PopupArt::PillButton(card, "Done", "NOTIFICATION_POPUP_DONE", {0, 125 - top}, 560,
                                                          palette.accent, palette.onAccent);
                return root;
            }};
}

} // namespace tg
