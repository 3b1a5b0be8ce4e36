/*
 * Runs the transfer dialog, in which a menu leads to an export, an import or a delete panel and
 * ShowOnly keeps one of them active. Export and Import reset their panel, swap the button for
 * loading dots and ask the InternetManager; the reply restores the button and shows the outcome. A
 * successful import also applies the profile's language and loads "Main". Replies can arrive after
 * the popup has gone, so they test a Ref before touching its widgets.
 */
#include "online/sync/ManageProgressPopup.h"

#include "data/Profile.h"
#include "online/hub/InternetManager.h"
#include "online/sync/SyncProgressPopup.h"
#include "platform/core/Build.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/Localize.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/widgets/LoadingDots.h"

namespace tg {
namespace {

// The three overloads let panels, buttons and labels be switched alike, the last two through their
// owner object. An unset Ref is skipped, so a popup lacking that part still runs.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<ButtonAnimated>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

void SetShown(const Ref<Localize>& label, bool shown) {
    if (label) label->Owner().SetActive(shown);
}

void LoadMain() {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("Main", 0);
}

} // namespace

void ManageProgressPopup::Start() {
    SingletonPopup::Start();
    Ref<ManageProgressPopup> self(this);
    // Binds a member function without arguments to a button. The handler carries its own Ref and
    // tests it at each click.
    const auto on = [self](const Ref<ButtonAnimated>& button, void (ManageProgressPopup::*action)()) {
        if (button)
            button->onClick.Add([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    on(showExportButton, &ManageProgressPopup::ShowExport);
    on(exportButton, &ManageProgressPopup::Export);
    on(showImportButton, &ManageProgressPopup::ShowImport);
    on(importButton, &ManageProgressPopup::Import);
    on(deleteButton, &ManageProgressPopup::Delete);
    // Needs a handler of its own because ShowOnly takes a panel, which the helper above cannot
    // pass.
    if (showDeleteButton)
        showDeleteButton->onClick.Add([self] {
            if (self) self->ShowOnly(self->deletePanel);
        });
}

void ManageProgressPopup::Show() {
    SingletonPopup::Show();
    // Each opening starts at the menu, whichever panel was active when the dialog was last closed.
    ShowOnly(mainPanel);
    Owner().SetAsLastSibling();
}

// Activates the matching panel and deactivates the others in one pass. An unset Ref matches none
// of the panels that exist, so all of them would be hidden.
void ManageProgressPopup::ShowOnly(const Ref<SceneObject>& panel) {
    for (const Ref<SceneObject>& each : {mainPanel, exportPanel, importPanel, deletePanel})
        if (each) each->SetActive(each == panel);
}

// Clears the outcome of an earlier export as well, so an old PIN is not on view when the panel
// opens again.
void ManageProgressPopup::ShowExport() {
    ShowOnly(exportPanel);
    for (const Ref<SceneObject>& hidden : {exportLoadingPanel, exportSuccessMessage, exportFailureMessage})
        SetShown(hidden, false);
}

void ManageProgressPopup::ShowImport() {
    ShowOnly(importPanel);
    for (const Ref<SceneObject>& hidden : {importLoadingPanel, importErWrongPinMessage, importErDecodeMessage,
                                           importErUnknownMessage})
        SetShown(hidden, false);
    // Handled apart from the loop because it is a Ref to a Localize, while the list holds Refs to
    // scene objects.
    SetShown(importErVersionMessage, false);
}

void ManageProgressPopup::Export() {
    // Must precede the dots, since it hides the panel they are shown in.
    ShowExport();
    if (exportLoadingPanel) LoadingDots::ShowLoading(*exportLoadingPanel);
    SetShown(exportButton, false);
    if (!InternetManager::instance) return;
    Ref<ManageProgressPopup> self(this);
    InternetManager::instance->ExportProfile([self](std::optional<std::string> pin) {
        if (!self) return;
        SetShown(self->exportLoadingPanel, false);
        SetShown(self->exportButton, true);
        // An empty optional is the failure signal; the PIN text is then left untouched.
        if (!pin) return SetShown(self->exportFailureMessage, true);
        if (self->exportPinText) self->exportPinText->text = *pin;
        // The instruction quotes the import button's own translation, looked up at each export so
        // that it follows the current language.
        if (self->exportInstructionText)
            self->exportInstructionText->SetStringParameter(
                "label", LocalizationManager::GetTranslation("POPUP_MP_SHOW_IMPORT_BUTTON"));
        SetShown(self->exportSuccessMessage, true);
    });
}

void ManageProgressPopup::Import() {
    ShowImport();
    if (importLoadingPanel) LoadingDots::ShowLoading(*importLoadingPanel);
    SetShown(importButton, false);
    if (!InternetManager::instance) return;
    Ref<ManageProgressPopup> self(this);
    // ShowImport leaves the entry alone, so a mistyped PIN can be corrected and sent again.
    const std::string pin = importPinInput ? importPinInput->GetText() : std::string();
    using Result = InternetManager::ProfileImportResult;
    InternetManager::instance->ImportProfile(pin, [self](Result result, std::string version) {
        // The imported profile's own road, shown or not: its language and dictionaries, then "Main".
        if (result == Result::Imported) {
            // The language is applied before the scene load is requested, so "Main" is loaded with
            // the imported profile's language already in force.
            Profile::instance().ApplyLanguage();
            LoadMain();
        }
        if (!self) return;
        SetShown(self->importLoadingPanel, false);
        SetShown(self->importButton, true);
        switch (result) {
        case Result::Imported: return;
        case Result::ErVersion:
            if (self->importErVersionMessage) {
                // The reply's version string is used for this result only. With "2.0" from the
                // reply, profile_ver becomes "2.0" while app_ver comes from the running build.
                self->importErVersionMessage->SetStringParameter("profile_ver", version);
                self->importErVersionMessage->SetStringParameter("app_ver", Build::Version());
            }
            return SetShown(self->importErVersionMessage, true);
        case Result::ErDecode: return SetShown(self->importErDecodeMessage, true);
        case Result::ErWrongPin: return SetShown(self->importErWrongPinMessage, true);
        // A failed authorisation has no text of its own and shares the unknown-error line.
        case Result::ErUnknown:
        case Result::ErAuth: return SetShown(self->importErUnknownMessage, true);
        }
    });
}

// No result comes back here, which is why the delete panel has neither dots nor a failure line.
void ManageProgressPopup::Delete() { SyncProgressPopup::DeleteProgress(); }

} // namespace tg
