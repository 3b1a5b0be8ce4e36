/*
 * Builds the account dialog and opens it behind a small set of functions. The template's builder
 * creates the root with its SyncProgressPopup, then one function per panel adds that panel to the
 * shared card and stores its widgets in the popup's fields. Open creates the popup from this
 * template and returns a NeighbourPopup, whose Show turns a panel value into a call on the popup.
 * All panels start hidden, so a caller of Open has to ask for one through Show.
 */
#include "online/sync/SyncProgressArt.h"

#include "online/sync/AccountArt.h"

#include "online/sync/SyncProgressPopup.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {
namespace {

using Art = AccountArt;
constexpr Vector2 CardSize = AccountArt::CardSize;
constexpr float Wide = AccountArt::Wide;
constexpr Color Failure = AccountArt::Failure;

// Several parts share a height and are meant as alternatives: Save and its dots at 260, the save
// results at 140, Create and Edit at 0, Login, Delete and the delete dots at -160. The dots and
// result lines start hidden, but nothing here hides either button of a pair, so that choice falls
// to the popup.
void MainPanel(SyncProgressPopup& popup, SceneObject& card, const Art& art) {
    SceneObject& panel = art.Panel(card, "MainPanel", "POPUP_SP_TITLE");
    popup.mainPanel = &panel;
    Text& stats = PopupArt::Label(panel, "Stats", {.size = 44, .color = art.palette.mutedInk}, {0, 400}, {Wide, 80});
    // The saved-ago text starts with "0" for its "min" parameter, so it has a number to show
    // before the popup supplies one.
    popup.mSaveStatsText = &stats.Owner().AddComponent<Localize>(
        Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), "POPUP_SP_SAVED_AGO",
        std::vector<StringParameter>{{"min", "0"}});
    popup.mSaveProgressButton = &art.Main(panel, "Save", "POPUP_SP_SAVE", 260);
    popup.mSaveLoadingPanel = &art.Loading(panel, "SaveLoading", 260);
    popup.mSaveSuccessMessage = &art.Message(panel, "SaveSuccess", "POPUP_SP_SAVE_OK", 140, true);
    popup.mSaveFailureMessage = &art.Message(panel, "SaveFailure", "POPUP_SP_SAVE_FAIL", 140, false);
    popup.mCreateAccountButton = &art.Quiet(panel, "Create", "POPUP_SP_CREATE", 0);
    popup.mEditAccountButton = &art.Quiet(panel, "Edit", "POPUP_SP_EDIT", 0);
    popup.mLoginAccountButton = &art.Quiet(panel, "Login", "POPUP_SP_LOGIN", -160);
    popup.mDeleteAccountButton = &art.Quiet(panel, "Delete", "POPUP_SP_DELETE", -160);
    popup.mDeleteLoadingPanel = &art.Loading(panel, "DeleteLoading", -160);
    popup.mDeleteFailureMessage = &art.Message(panel, "DeleteFailure", "POPUP_SP_DELETE_FAIL", -280, false);
    popup.mResetProgressButton = &art.Quiet(panel, "Reset", "POPUP_SP_RESET", -400);
    // The card's own colour serves as the fill and the accent colour as the text, so this choice
    // looks like a line of text rather than a filled button.
    ButtonAnimated& move = PopupArt::PillButton(panel, "MoveWithPin", "POPUP_SP_MOVE_PIN", {0, -530}, Wide,
                                                art.palette.card, art.palette.accent);
    // Applied after creation to replace the pill's own size with one 90 high.
    move.Owner().Transform().SetSize({Wide, 90});
    popup.mMoveWithPinButton = &move;
}

// The three fields step down by 220, at 300, 80 and -140, and their labels sit 100 higher, at 400,
// 180 and -40. A changed step must keep each label clear of the field above it.
void CreateAccountPanel(SyncProgressPopup& popup, SceneObject& card, const Art& art) {
    SceneObject& panel = art.Panel(card, "CreateAccountPanel", "POPUP_SP_CREATE_TITLE");
    popup.createAccountPanel = &panel;
    using Type = InputField::ContentType;
    popup.caEmailInput = &art.Field(panel, "Email", "POPUP_SP_EMAIL", 300, Type::EmailAddress);
    popup.caPass1Input = &art.Field(panel, "Password", "POPUP_SP_PASSWORD", 80, Type::Password);
    popup.caPass2Input = &art.Field(panel, "PasswordAgain", "POPUP_SP_PASSWORD_AGAIN", -140, Type::Password);
    // This and the next three messages lie on the same spot at -270, so the popup has to hide one
    // before it shows another.
    popup.caWrongEmailFormatMessage = &art.Message(panel, "WrongEmail", "POPUP_SP_WRONG_EMAIL", -270, false);
    popup.caPassNotMatchMessage = &art.Message(panel, "PassNotMatch", "POPUP_SP_PASS_NOT_MATCH", -270, false);
    popup.caEmailInUseMessage = &art.Message(panel, "EmailInUse", "POPUP_SP_EMAIL_IN_USE", -270, false);
    popup.caCreateFailureMessage = &art.Message(panel, "CreateFailure", "POPUP_SP_CREATE_FAIL", -270, false);
    popup.caCreateButton = &art.Main(panel, "Create", "POPUP_SP_CREATE", -420);
    // Placed on the create button's spot, so the two must not be visible together.
    popup.caLoadingPanel = &art.Loading(panel, "Loading", -420);
}

// Object names such as "Email" and "Password" recur from the create panel. That causes no clash
// here, because the popup gets each widget by pointer into a field of its own, not by name.
void LoginPanel(SyncProgressPopup& popup, SceneObject& card, const Art& art) {
    SceneObject& panel = art.Panel(card, "LoginAccountPanel", "POPUP_SP_LOGIN_TITLE");
    popup.loginAccountPanel = &panel;
    using Type = InputField::ContentType;
    popup.laEmailInput = &art.Field(panel, "Email", "POPUP_SP_EMAIL", 260, Type::EmailAddress);
    popup.laPassInput = &art.Field(panel, "Password", "POPUP_SP_PASSWORD", 20, Type::Password);
    // All login failures have this single line, set between the password field at 20 and the
    // button at -280.
    popup.laLoginFailureMessage = &art.Message(panel, "LoginFailure", "POPUP_SP_LOGIN_FAIL", -120, false);
    popup.laLoginButton = &art.Main(panel, "Login", "POPUP_SP_LOGIN", -280);
    popup.laLoadingPanel = &art.Loading(panel, "Loading", -280);
}

void PreviousSavePanel(SyncProgressPopup& popup, SceneObject& card, const Art& art) {
    SceneObject& panel = art.Panel(card, "PreviousSavePanel", "POPUP_SP_PREVIOUS_TITLE");
    popup.previousSavePanel = &panel;
    // The date is blank until the popup fills the "date" parameter, so it should be set before the
    // panel is shown.
    popup.psSaveDatedText = &art.Dated(panel, "Dated", "POPUP_SP_SAVE_DATED", 250);
    popup.psRecoverButton = &art.Main(panel, "Restore", "POPUP_SP_RESTORE", -20);
    popup.psIgnoreButton = &art.Quiet(panel, "Ignore", "POPUP_SP_IGNORE", -180);
    // The dots cover the position of Restore at -20, not that of Ignore at -180.
    popup.psLoadingPanel = &art.Loading(panel, "Loading", -20);
    popup.psRecoverFailureMessage = &art.Message(panel, "RestoreFailure", "POPUP_SP_RESTORE_FAIL", -320, false);
}

// Follows the layout of the previous-save panel, but here the second choice can fail too, so there
// are two failure lines. Both sit at -320 and only one may show at a time.
void NewerSavePanel(SyncProgressPopup& popup, SceneObject& card, const Art& art) {
    SceneObject& panel = art.Panel(card, "NewerSavePanel", "POPUP_SP_NEWER_TITLE");
    popup.newerSavePanel = &panel;
    popup.nsSaveDatedText = &art.Dated(panel, "Dated", "POPUP_SP_SAVE_DATED", 250);
    popup.nsRecoverButton = &art.Main(panel, "Restore", "POPUP_SP_RESTORE", -20);
    // The field, the object name and the label differ: nsDeleteButton is "Overwrite" in the scene
    // and carries the keep-local text. Its failure line reuses the main panel's save-failure text.
    popup.nsDeleteButton = &art.Quiet(panel, "Overwrite", "POPUP_SP_KEEP_LOCAL", -180);
    popup.nsLoadingPanel = &art.Loading(panel, "Loading", -20);
    popup.nsRecoverFailureMessage = &art.Message(panel, "RestoreFailure", "POPUP_SP_RESTORE_FAIL", -320, false);
    popup.nsDeleteFailureMessage = &art.Message(panel, "OverwriteFailure", "POPUP_SP_SAVE_FAIL", -320, false);
}

void ResetPanel(SyncProgressPopup& popup, SceneObject& card, const Art& art) {
    SceneObject& panel = art.Panel(card, "ResetProgressPanel", "POPUP_SP_RESET_TITLE");
    popup.resetProgressPanel = &panel;
    PopupArt::LocalizedText(panel, "Text", "POPUP_SP_RESET_TEXT", {.size = 46, .color = art.palette.ink}, {0, 200},
                            {Wide, 300});
    // Coloured like a failure line, with white text, to set it apart from the palette's ordinary
    // buttons. The panel has no dots or result line.
    popup.rpResetButton = &PopupArt::PillButton(panel, "Reset", "POPUP_SP_RESET", {0, -200}, Wide, Failure,
                                                Color::White());
}

} // namespace

Template SyncProgressArt::Popup() {
    return {"SyncProgressPopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "SyncProgressPopup");
                // Comes before the panel functions, as each of them writes into this component.
                auto& popup = root.AddComponent<SyncProgressPopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, CardSize, {0, 0}, palette);
                // Holds only a reference to the palette and is passed to the panel functions by
                // reference; none of them keeps it.
                const Art art{palette};
                MainPanel(popup, card, art);
                CreateAccountPanel(popup, card, art);
                LoginPanel(popup, card, art);
                PreviousSavePanel(popup, card, art);
                NewerSavePanel(popup, card, art);
                ResetPanel(popup, card, art);
                // Belongs to the card, so switching panels leaves it in place.
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                return root;
            }};
}

// Creates the popup in the given layer at once. The returned functions hold a Ref and test it, so
// calling Show or Hide after the popup has gone does nothing.
NeighbourPopup<Neighbours::SyncPanel> SyncProgressArt::Open(SceneObject& layer) {
    SyncProgressPopup& popup = SyncProgressPopup::CreateInstance(Popup(), layer);
    Ref<SyncProgressPopup> ref(&popup);
    NeighbourPopup<Neighbours::SyncPanel> face;
    face.popup = ref;
    face.Show = [ref](Neighbours::SyncPanel panel) {
        if (!ref) return;
        using Panel = Neighbours::SyncPanel;
        // Each value leads to one of the popup's own Show methods, so any preparation those do is
        // kept. None of these cases opens the reset panel.
        switch (panel) {
        case Panel::Main: return ref->ShowMain();
        case Panel::CreateAccount: return ref->ShowCreateAccount();
        case Panel::LoginAccount: return ref->ShowLoginAccount();
        case Panel::NewerSave: return ref->ShowNewerSave();
        case Panel::PreviousSave: return ref->ShowPreviousSave();
        }
    };
    face.Hide = [ref] {
        if (ref) ref->Hide();
    };
    // A plain pointer into the popup, without the test the two functions make, so it may be used
    // only while the popup exists.
    face.OnHide = &popup.OnHide;
    return face;
}

} // namespace tg
