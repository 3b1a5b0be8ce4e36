/*
 * Runs the account dialog: button clicks start requests to AccountService, and each reply either
 * switches panel or reveals a result line. Login, Recover and a refused upload leave what they
 * found in the static syncTime and downloadKey, which the date lines and the downloads read later,
 * so a copy must be found before its panel is shown. Uploads go through the Sync coroutine,
 * started by RunSync, while downloads end in FinishRestore, which updates the profile and loads
 * "Main". The Show methods reset their panel's buttons and messages before revealing it, because
 * the same objects are reused from one visit to the next.
 */
#include "online/sync/SyncProgressPopup.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "data/achievements/AchievementManager.h"
#include "data/achievements/AchievementSaveFile.h"
#include "online/account/AccountService.h"
#include "online/hub/InternetManager.h"
#include "online/sync/EmailAddress.h"
#include "online/sync/ManageProgressArt.h"
#include "online/sync/ManageProgressPopup.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdStatsSaveFile.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/LoadingDots.h"

#include <algorithm>
#include <memory>

namespace tg {
namespace {

// The owner of the replies of the static operations, which have no popup.
Object& StaticOwner() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for any reply that arrives late.
    struct Owner : Object {};
    static Owner owner;
    return owner;
}

// An unset reference is skipped, so a dialog built without one of its parts still runs the rest of
// its logic.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A button is a component, so the scene object that owns it is what gets switched on or off.
void SetShown(const Ref<ButtonAnimated>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

void Loading(const Ref<SceneObject>& panel) {
    if (panel) LoadingDots::ShowLoading(*panel);
}

// A missing field reads as empty text, which CreateAccount and Login both refuse before sending
// anything.
std::string InputText(const Ref<InputField>& input) { return input ? input->GetText() : std::string(); }

void ClearInput(const Ref<InputField>& input) {
    if (input) input->SetText("");
}

// An upload runs on the hub, which lives the whole run: hiding the dialog
// must not cut the settling of the last sync time.
void RunSync(Component& fallback, Task task) {
    // The task is moved into exactly one of the two runners. Without a hub it runs on the given
    // component instead.
    if (InternetManager::instance) InternetManager::instance->StartTask(std::move(task));
    else fallback.StartTask(std::move(task));
}

void LoadMain() {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("Main", 0);
}

// A restored copy's own road, whether or not the dialog is still shown: its
// sync time and the login's e-mail are kept, and the language, the word format
// and the dictionaries follow the restored native language before "Main" loads.
void FinishRestore(std::int64_t restoredSyncTime, std::optional<std::string> email) {
    // The order matters: the profile's sync time and e-mail are set before Save writes them, and
    // the language is applied before the scene load.
    Profile& profile = Profile::instance();
    // The copy's time becomes the last sync time, and so the time the next Sync sends with its
    // upload.
    profile.lastSyncTime = restoredSyncTime;
    // With no e-mail passed, the address already in the profile stays; TakeNewerCopy relies on
    // this.
    if (email) profile.recoverEmail = std::move(*email);
    profile.Save();
    if (AudioManager::instance) AudioManager::instance->UpdateVolume();
    profile.ApplyLanguage();
    LoadMain();
}

// Turns the static syncTime from Unix seconds into a date value, then adds the local offset in
// ticks so the text shows local time. The caller must have set syncTime beforehand.
std::string CopyDate() {
    const std::int64_t local = Profile::UnixTimestampToDate(SyncProgressPopup::syncTime) + Clock::Get().LocalOffsetTicks();
    return Format::Date(local, SyncProgressPopup::DatePattern, Format::DeviceCulture());
}

} // namespace

// Sends the upload, waits for its reply, and ends in one of two ways: a newer stored copy goes to
// newerSave, and any other answer goes to complete with true or false. The callbacks are taken by
// value, so they live in the coroutine's frame across the wait.
Task SyncProgressPopup::Sync(bool aggressive, std::function<void(bool)> complete, std::function<void()> newerSave) {
    Profile& profile = Profile::instance();
    // Copied before the wait, since the reply is compared with the time that was sent, and the
    // profile's field may have changed by then.
    const std::int64_t sent = profile.lastSyncTime;
    // The reply callback shares ownership of this slot, so it can still write there if the
    // coroutine has gone before the answer comes.
    auto reply = std::make_shared<std::optional<UploadResult>>();
    AccountService::Upload(profile.user, profile.pass, Profile::GetDeviceUniqueIdentifier(), sent, aggressive,
                           Ref<Object>(&StaticOwner()), [reply](const UploadResult& result) { *reply = result; });
    // The wait's own capture stays trivially copyable: this compiler may destroy a
    // temporary in a co_await expression twice, and a shared pointer would not survive that.
    const std::optional<UploadResult>* got = reply.get();
    // The raw pointer stays valid here because the local shared pointer keeps the slot alive for
    // as long as the coroutine exists.
    co_await Wait::Until([got] { return got->has_value(); });
    const UploadResult& result = **reply;
    using Status = UploadResult::ResultType;
    if (result.status == Status::ErOldSave) {
        // Both values are stored before newerSave runs, as ShowNewerSave prints the date from
        // syncTime and a later download needs the key.
        syncTime = result.syncTime;
        downloadKey = result.downloadKey;
        if (newerSave) newerSave();
        co_return;
    }
    // Only an echo of the time sent settles it; any other answer is a failure
    // rather than a wait without end.
    const bool saved = result.status == Status::OkSaved && result.syncTime == sent;
    // For example, if 1700000000 was sent, OkSaved with 1700000000 counts as saved, while OkSaved
    // with 1700000060 ends as complete(false) and leaves the last sync time alone.
    if (saved) {
        // The new value is the device's clock at the reply, not the time that was sent. It is set
        // before complete runs, so a callback that calls ShowMain already shows the fresh minutes.
        profile.lastSyncTime = Clock::UnixSeconds();
        profile.Save();
    }
    if (complete) complete(saved);
}

Task SyncProgressPopup::Recover(std::function<void(bool)> complete) {
    auto reply = std::make_shared<std::optional<RecoverResult>>();
    AccountService::Recover(Profile::GetDeviceUniqueIdentifier(), Ref<Object>(&StaticOwner()),
                            [reply](const RecoverResult& result) { *reply = result; });
    const std::optional<RecoverResult>* got = reply.get();
    co_await Wait::Until([got] { return got->has_value(); });
    const RecoverResult& result = **reply;
    // Anything but a found copy returns before the statics are touched, so details from an earlier
    // login or upload remain.
    if (result.status != RecoverResult::ResultType::OkFound) {
        if (complete) complete(false);
        co_return;
    }
    // Unlike Sync, this also sets the user, since the copy found may belong to another account
    // than the profile's, and RestoreFoundCopy downloads with this user.
    user = result.user;
    syncTime = result.syncTime;
    downloadKey = result.downloadKey;
    if (complete) complete(true);
}

void SyncProgressPopup::Start() {
    SingletonPopup::Start();
    Wire();
}

void SyncProgressPopup::Wire() {
    // The click handlers hold this reference and test it when clicked, rather than relying on the
    // dialog still being there.
    Ref<SyncProgressPopup> self(this);
    // Binds one button to one member function and skips buttons that are unset. Actions must be
    // non-static members without parameters.
    const auto on = [self](const Ref<ButtonAnimated>& button, void (SyncProgressPopup::*action)()) {
        if (button)
            button->onClick.Add([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    on(mSaveProgressButton, &SyncProgressPopup::SaveProgress);
    on(mCreateAccountButton, &SyncProgressPopup::ShowCreateAccount);
    on(mLoginAccountButton, &SyncProgressPopup::ShowLoginAccount);
    // Editing shares the create panel: ShowCreateAccount fills in the stored e-mail, and the
    // service is sent the new pair through the same call.
    on(mEditAccountButton, &SyncProgressPopup::ShowCreateAccount);
    on(mDeleteAccountButton, &SyncProgressPopup::DeleteAccount);
    on(mResetProgressButton, &SyncProgressPopup::ShowResetProgress);
    on(caCreateButton, &SyncProgressPopup::CreateAccount);
    on(laLoginButton, &SyncProgressPopup::Login);
    on(psRecoverButton, &SyncProgressPopup::RestoreFoundCopy);
    on(psIgnoreButton, &SyncProgressPopup::Hide);
    on(nsRecoverButton, &SyncProgressPopup::TakeNewerCopy);
    on(nsDeleteButton, &SyncProgressPopup::OverwriteNewerCopy);
    on(rpResetButton, &SyncProgressPopup::ResetProgress);
    on(mMoveWithPinButton, &SyncProgressPopup::ShowMoveWithPin);
}

void SyncProgressPopup::ShowMoveWithPin() {
    // The transfer dialog is created beside this one, under the same parent; without a parent
    // nothing opens.
    if (SceneObject* layer = Owner().Parent()) ManageProgressPopup::CreateInstance(ManageProgressArt::Popup(), *layer).Show();
}

// Goes through all six panels and activates the one whose address matches, so showing one hides
// the others in the same pass.
void SyncProgressPopup::ShowPanel(SceneObject& panel) {
    for (const Ref<SceneObject>& each :
         {mainPanel, createAccountPanel, loginAccountPanel, previousSavePanel, newerSavePanel, resetProgressPanel})
        if (each) each->SetActive(each.Get() == &panel);
}

void SyncProgressPopup::UpdateAccountButtons() {
    const Profile& profile = Profile::instance();
    // Both parts of the login are needed; a user without a password counts as no account.
    const bool hasAccount = !profile.user.empty() && !profile.pass.empty();
    if (mSaveProgressButton) mSaveProgressButton->interactable(hasAccount);
    if (mCreateAccountButton) mCreateAccountButton->interactable(hasAccount);
}

void SyncProgressPopup::ShowMain() {
    closeOnMembraneClick = true;
    const Profile& profile = Profile::instance();
    // A clock set back shows no time rather than a negative one.
    const std::int64_t minutes = std::max<std::int64_t>(0, (Clock::UnixSeconds() - profile.lastSyncTime) / 60);
    // Whole minutes, rounded down: a sync 150 seconds ago gives 150 / 60 = 2.
    if (mSaveStatsText) mSaveStatsText->SetStringParameter("min", std::to_string(minutes));
    // Without a complete login the device is registered first. The reply refreshes just the
    // buttons, so a panel opened in the meantime is not replaced.
    if (profile.user.empty() || profile.pass.empty()) {
        Ref<SyncProgressPopup> self(this);
        if (InternetManager::instance)
            InternetManager::instance->RegisteUser([self] {
                if (self) self->UpdateAccountButtons();
            });
    }
    // Runs without waiting for the registration, so the buttons stay disabled until its callback
    // updates them again.
    UpdateAccountButtons();
    // The stored recover e-mail decides which pair appears: edit and delete when there is one,
    // create and log in when there is none.
    const bool hasEmail = !profile.recoverEmail.empty();
    SetShown(mEditAccountButton, hasEmail);
    SetShown(mDeleteAccountButton, hasEmail);
    SetShown(mCreateAccountButton, !hasEmail);
    SetShown(mLoginAccountButton, !hasEmail);
    SetShown(mSaveProgressButton, true);
    for (const Ref<SceneObject>& hidden :
         {mSaveLoadingPanel, mSaveSuccessMessage, mSaveFailureMessage, mDeleteLoadingPanel, mDeleteFailureMessage})
        SetShown(hidden, false);
    // Zero means no sync has been recorded; the minutes would then be counted from 1970, so the
    // line is hidden.
    if (mSaveStatsText) mSaveStatsText->Owner().SetActive(profile.lastSyncTime != 0);
    if (mainPanel) ShowPanel(*mainPanel);
    Show();
}

void SyncProgressPopup::ShowCreateAccount() {
    closeOnMembraneClick = true;
    // Prefilled with the stored address, which is empty for a first account, while both password
    // fields start blank.
    if (caEmailInput) caEmailInput->SetText(Profile::instance().recoverEmail);
    ClearInput(caPass1Input);
    ClearInput(caPass2Input);
    SetShown(caCreateButton, true);
    for (const Ref<SceneObject>& hidden :
         {caLoadingPanel, caWrongEmailFormatMessage, caPassNotMatchMessage, caEmailInUseMessage, caCreateFailureMessage})
        SetShown(hidden, false);
    if (createAccountPanel) ShowPanel(*createAccountPanel);
    Show();
}

void SyncProgressPopup::ShowLoginAccount() {
    closeOnMembraneClick = true;
    ClearInput(laEmailInput);
    ClearInput(laPassInput);
    SetShown(laLoginButton, true);
    SetShown(laLoadingPanel, false);
    SetShown(laLoginFailureMessage, false);
    if (loginAccountPanel) ShowPanel(*loginAccountPanel);
    Show();
}

void SyncProgressPopup::ShowPreviousSave() {
    // A click outside does not close this panel, so the choice is made with the recover or ignore
    // button. The other Show methods set the flag back to true, because the dialog object is
    // shared.
    closeOnMembraneClick = false;
    if (psSaveDatedText) psSaveDatedText->SetStringParameter("date", CopyDate());
    SetShown(psRecoverButton, true);
    SetShown(psIgnoreButton, true);
    SetShown(psLoadingPanel, false);
    SetShown(psRecoverFailureMessage, false);
    if (previousSavePanel) ShowPanel(*previousSavePanel);
    Show();
}

void SyncProgressPopup::ShowNewerSave() {
    // Sets the flag again in case the previous-save panel was the last one shown.
    closeOnMembraneClick = true;
    if (nsSaveDatedText) nsSaveDatedText->SetStringParameter("date", CopyDate());
    SetShown(nsRecoverButton, true);
    SetShown(nsDeleteButton, true);
    SetShown(nsLoadingPanel, false);
    SetShown(nsRecoverFailureMessage, false);
    SetShown(nsDeleteFailureMessage, false);
    if (newerSavePanel) ShowPanel(*newerSavePanel);
    Show();
}

void SyncProgressPopup::ShowResetProgress() {
    closeOnMembraneClick = true;
    if (resetProgressPanel) ShowPanel(*resetProgressPanel);
    Show();
}

void SyncProgressPopup::SaveProgress() {
    // Hidden until the reply so that a second click cannot start another upload alongside this
    // one.
    SetShown(mSaveProgressButton, false);
    if (mSaveStatsText) mSaveStatsText->Owner().SetActive(false);
    Loading(mSaveLoadingPanel);
    Ref<SyncProgressPopup> self(this);
    // The callbacks hold a checked reference because the task can run on the hub and outlast the
    // dialog; the profile is settled inside Sync either way.
    RunSync(*this, Sync(
        false,
        [self](bool ok) {
            if (!self) return;
            SetShown(self->mSaveLoadingPanel, false);
            SetShown(self->mSaveProgressButton, true);
            SetShown(ok ? self->mSaveSuccessMessage : self->mSaveFailureMessage, true);
        },
        [self] {
            // In this case complete is not called, so the main panel's loading state stays until
            // ShowMain resets it.
            if (self) self->ShowNewerSave();
        }));
}

void SyncProgressPopup::DeleteAccount() {
    SetShown(mDeleteAccountButton, false);
    SetShown(mDeleteLoadingPanel, true);
    const Profile& profile = Profile::instance();
    // Deleting is a Create request with an empty e-mail and password for the current login; the
    // profile's user and pass are not changed.
    AccountService::Create(profile.user, profile.pass, "", "", Ref<Object>(this), [this](const CreateResult& result) {
        SetShown(mDeleteLoadingPanel, false);
        SetShown(mDeleteAccountButton, true);
        if (result.status == CreateResult::ResultType::OkCreated) {
            // Cleared before ShowMain, which picks the button pair from this field and so offers
            // create and log in again.
            Profile::instance().recoverEmail.clear();
            Profile::instance().Save();
            ShowMain();
        } else {
            SetShown(mDeleteFailureMessage, true);
        }
    });
}

// Checks run from cheap to costly: e-mail format, then passwords, then the request. The first
// failure shows its message and returns, leaving the button visible for another try.
void SyncProgressPopup::CreateAccount() {
    for (const Ref<SceneObject>& hidden :
         {caWrongEmailFormatMessage, caPassNotMatchMessage, caEmailInUseMessage, caCreateFailureMessage})
        SetShown(hidden, false);
    const std::string email = InputText(caEmailInput);
    if (!EmailAddress::IsValid(email)) return SetShown(caWrongEmailFormatMessage, true);
    const std::string password = InputText(caPass1Input);
    // An empty password is turned down with the same message as a mismatch; otherwise two blank
    // fields would count as equal.
    if (password.empty() || password != InputText(caPass2Input)) return SetShown(caPassNotMatchMessage, true);
    Loading(caLoadingPanel);
    SetShown(caCreateButton, false);
    const Profile& profile = Profile::instance();
    // The address is captured by value, so what gets stored is the one that was sent, even if the
    // field is edited during the request.
    AccountService::Create(profile.user, profile.pass, email, password, Ref<Object>(this),
                           [this, email](const CreateResult& result) {
                               SetShown(caLoadingPanel, false);
                               SetShown(caCreateButton, true);
                               using Status = CreateResult::ResultType;
                               if (result.status == Status::ErEmailInUse) return SetShown(caEmailInUseMessage, true);
                               if (result.status != Status::OkCreated) return SetShown(caCreateFailureMessage, true);
                               // Written after the service has confirmed it, so a refused address
                               // never replaces the stored one.
                               Profile::instance().recoverEmail = email;
                               Profile::instance().Save();
                               ShowMain();
                           });
}

void SyncProgressPopup::Login() {
    SetShown(laLoginFailureMessage, false);
    const std::string email = InputText(laEmailInput), password = InputText(laPassInput);
    // A blank field ends in the ordinary failure line without a request.
    if (email.empty() || password.empty()) return SetShown(laLoginFailureMessage, true);
    Loading(laLoadingPanel);
    SetShown(laLoginButton, false);
    AccountService::Login(email, password, Ref<Object>(this), [this, email](const LoginResult& result) {
        SetShown(laLoadingPanel, false);
        SetShown(laLoginButton, true);
        if (result.status != LoginResult::ResultType::OkLogin) return SetShown(laLoginFailureMessage, true);
        // The statics must be filled before ShowPreviousSave, which prints syncTime as the copy's
        // date. The profile itself is unchanged until the copy has been restored.
        user = result.user;
        syncTime = result.syncTime;
        downloadKey = result.downloadKey;
        successLoginEmail = email;
        ShowPreviousSave();
    });
}

void SyncProgressPopup::RestoreFoundCopy() {
    SetShown(psRecoverButton, false);
    SetShown(psIgnoreButton, false);
    SetShown(psRecoverFailureMessage, false);
    Loading(psLoadingPanel);
    // Uses the user of the copy that was found, which may differ from the profile's own.
    AccountService::Download(user, syncTime, downloadKey, Ref<Object>(this), [this](bool ok) {
        SetShown(psLoadingPanel, false);
        SetShown(psRecoverButton, true);
        SetShown(psIgnoreButton, true);
        // Returns before the e-mail is taken, so a second attempt after a failed download still
        // has it.
        if (!ok) return SetShown(psRecoverFailureMessage, true);
        std::optional<std::string> email = std::move(successLoginEmail);
        // Moving from an optional leaves it holding a moved-from string, so it is reset
        // explicitly; otherwise a later restore would pass on a leftover value.
        successLoginEmail.reset();
        FinishRestore(syncTime, std::move(email));
    });
}

void SyncProgressPopup::TakeNewerCopy() {
    SetShown(nsRecoverButton, false);
    SetShown(nsDeleteButton, false);
    SetShown(nsRecoverFailureMessage, false);
    SetShown(nsDeleteFailureMessage, false);
    Loading(nsLoadingPanel);
    // A newer copy was reported for the profile's own account, and Sync does not set the static
    // user, so the profile's user is passed here.
    AccountService::Download(Profile::instance().user, syncTime, downloadKey, Ref<Object>(this), [this](bool ok) {
        SetShown(nsLoadingPanel, false);
        SetShown(nsRecoverButton, true);
        SetShown(nsDeleteButton, true);
        if (!ok) return SetShown(nsRecoverFailureMessage, true);
        // No login took place on this path, so there is no e-mail to hand over.
        FinishRestore(syncTime, std::nullopt);
    });
}

void SyncProgressPopup::OverwriteNewerCopy() {
    SetShown(nsRecoverButton, false);
    SetShown(nsDeleteButton, false);
    SetShown(nsRecoverFailureMessage, false);
    SetShown(nsDeleteFailureMessage, false);
    Loading(nsLoadingPanel);
    Ref<SyncProgressPopup> self(this);
    // The same upload as SaveProgress, but with the aggressive flag set. On success ShowMain reads
    // the sync time that Sync has just stored, so the minutes start again from 0.
    RunSync(*this, Sync(true, [self](bool ok) {
        if (!self) return;
        SetShown(self->nsLoadingPanel, false);
        SetShown(self->nsRecoverButton, true);
        SetShown(self->nsDeleteButton, true);
        if (ok) self->ShowMain();
        else SetShown(self->nsDeleteFailureMessage, true);
    }, {}));
}

// The wiring takes pointers to non-static members, which the static DeleteProgress is not, so this
// method stands in between.
void SyncProgressPopup::ResetProgress() { DeleteProgress(); }

// The profile, achievements and advertising statistics are all reset before the load is requested,
// so "Main" starts from the cleared state.
void SyncProgressPopup::DeleteProgress() {
    Profile::instance().DeleteProfileProgress();
    // The owners start again also when their files were never written.
    SaveManager::ResetAlways(AchievementSystem::AchievementSaveFile::instance(),
                             AchievementSystem::AchievementManager::instance.Get());
    SaveManager::ResetAlways(AdSystem::AdStatsSaveFile::instance(), AdSystem::AdManager::instance.Get());
    LoadMain();
}

} // namespace tg
