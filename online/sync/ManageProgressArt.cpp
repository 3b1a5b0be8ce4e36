/*
 * Describes the transfer dialog as a template whose builder creates the root, attaches a
 * ManageProgressPopup and fills that popup's fields with the widgets it makes. Four panels share
 * one card and start hidden; ManageProgressPopup decides which is active. Widgets that replace one
 * another, such as a button and its loading dots, are placed at the same height.
 */
#include "online/sync/ManageProgressArt.h"

#include "online/sync/AccountArt.h"
#include "online/sync/ManageProgressPopup.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

Template ManageProgressArt::Popup() {
    return {"ManageProgressPopup", [](SceneObject& parent) -> SceneObject& {
                // The palette is fetched inside the builder, so each build asks for it anew.
                const FramePalette& palette = FramePalette::Get();
                const AccountArt art{palette};
                constexpr float Wide = AccountArt::Wide;
                SceneObject& root = PopupArt::Root(parent, "ManageProgressPopup");
                // The component must exist before any part is made, because each section below
                // stores its parts in it.
                auto& popup = root.AddComponent<ManageProgressPopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, AccountArt::CardSize, {0, 0}, palette);

                SceneObject& menu = art.Panel(card, "MainPanel", "POPUP_MP_TITLE");
                popup.mainPanel = &menu;
                // This key is also the export panel's title, so button and panel read alike. The
                // import and delete choices are paired with their panels in the same way.
                popup.showExportButton = &art.Main(menu, "Export", "POPUP_MP_SHOW_EXPORT_BUTTON", 220);
                popup.showImportButton = &art.Quiet(menu, "Import", "POPUP_MP_SHOW_IMPORT_BUTTON", 60);
                popup.showDeleteButton = &art.Quiet(menu, "Delete", "POPUP_MP_SHOW_DELETE_BUTTON", -100);

                SceneObject& out = art.Panel(card, "ExportPanel", "POPUP_MP_SHOW_EXPORT_BUTTON");
                popup.exportPanel = &out;
                popup.exportButton = &art.Main(out, "Export", "POPUP_MP_EXPORT", 340);
                // The dots take the button's place at 340; Export hides the one when it starts the
                // other.
                popup.exportLoadingPanel = &art.Loading(out, "Loading", 340);
                // The PIN and its instruction share this parent, so one SetActive call reveals
                // both.
                SceneObject& success = SceneObject::Create(out, "Success");
                success.Transform().Stretch();
                Text& pin = PopupArt::Label(success, "Pin", {.size = 120, .color = palette.ink, .bold = true}, {0, 100},
                                            {Wide, 170});
                pin.richText = false;
                popup.exportPinText = &pin;
                Text& instruction = PopupArt::Label(success, "Instruction", {.size = 42, .color = palette.mutedInk},
                                                    {0, -120}, {Wide, 220});
                // The parameter name "label" must match the one Export fills; it stays empty until
                // a PIN arrives.
                popup.exportInstructionText = &instruction.Owner().AddComponent<Localize>(
                    Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), "POPUP_MP_EXPORT_INSTRUCTION",
                    std::vector<StringParameter>{{"label", ""}});
                success.SetActive(false);
                popup.exportSuccessMessage = &success;
                // The failure line occupies the PIN's height of 100, which works because an export
                // ends in either success or failure.
                popup.exportFailureMessage = &art.Message(out, "Failure", "POPUP_MP_EXPORT_FAIL", 100, false);

                SceneObject& in = art.Panel(card, "ImportPanel", "POPUP_MP_SHOW_IMPORT_BUTTON");
                popup.importPanel = &in;
                popup.importPinInput = &art.Field(in, "Pin", "POPUP_MP_PIN", 260, InputField::ContentType::IntegerNumber);
                // Caps the entry at six characters, and with it the PIN that Import reads from the
                // field.
                popup.importPinInput->characterLimit = 6;
                popup.importButton = &art.Main(in, "Import", "POPUP_MP_IMPORT", 40);
                popup.importLoadingPanel = &art.Loading(in, "Loading", 40);
                popup.importErWrongPinMessage = &art.Message(in, "WrongPin", "POPUP_MP_ER_PIN", -120, false);
                SceneObject& version = art.Message(in, "Version", "POPUP_MP_ER_VERSION", -140, false);
                // This text carries two version numbers, so the line gets a height of 200 instead
                // of the usual 110.
                version.Transform().SetSize({Wide, 200});
                // The dereference relies on AccountArt::Message adding its Localize to the very
                // object it returns.
                Localize& versionText = *version.GetComponent<Localize>();
                versionText.stringParameters = {{"profile_ver", ""}, {"app_ver", ""}};
                // Kept as a Localize, unlike the other error lines, because Import has to fill its
                // parameters before showing it.
                popup.importErVersionMessage = &versionText;
                popup.importErDecodeMessage = &art.Message(in, "Decode", "POPUP_MP_ER_DECODE", -120, false);
                // The error lines overlap around -120; ShowImport clears them all and each result
                // shows at most one.
                popup.importErUnknownMessage = &art.Message(in, "Unknown", "POPUP_MP_ER_UNKNOWN", -120, false);

                SceneObject& del = art.Panel(card, "DeletePanel", "POPUP_MP_SHOW_DELETE_BUTTON");
                popup.deletePanel = &del;
                PopupArt::LocalizedText(del, "Text", "POPUP_SP_RESET_TEXT", {.size = 46, .color = palette.ink},
                                        {0, 200}, {Wide, 300});
                // Made directly with PillButton, since Main and Quiet offer no warning colour.
                popup.deleteButton = &PopupArt::PillButton(del, "Delete", "POPUP_MP_DELETE", {0, -200}, Wide,
                                                           AccountArt::Failure, Color::White());
                // Attached to the card instead of a panel, so it stays available whichever panel
                // is active.
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                return root;
            }};
}

} // namespace tg
