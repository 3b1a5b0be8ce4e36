#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "shell/frame/SingletonPopup.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tg {

class InputField;
class Localize;
class SceneObject;

// The account dialog: save to the account, attach a recover e-mail and
// password, log in from another device and restore its copy, take or
// overwrite a newer copy, or start again. Six panels, one shown at a time.
// A request hides its panel's action button until the reply; the dialog may
// close meanwhile, and a restore that succeeded still finishes (save, language,
// dictionaries, "Main").
class SyncProgressPopup : public SingletonPopup<SyncProgressPopup> {
public:
    static constexpr const char* DatePattern = "dd MMM, yyyy hh:mm tt";

    Ref<SceneObject> mainPanel, createAccountPanel, loginAccountPanel, previousSavePanel, newerSavePanel,
        resetProgressPanel;

    Ref<ButtonAnimated> mSaveProgressButton, mCreateAccountButton, mLoginAccountButton, mEditAccountButton,
        mDeleteAccountButton, mResetProgressButton;
    Ref<Localize> mSaveStatsText; // parameter "min"
    Ref<SceneObject> mSaveLoadingPanel, mSaveSuccessMessage, mSaveFailureMessage, mDeleteLoadingPanel,
        mDeleteFailureMessage;

    Ref<InputField> caEmailInput, caPass1Input, caPass2Input;
    Ref<ButtonAnimated> caCreateButton;
    Ref<SceneObject> caLoadingPanel, caWrongEmailFormatMessage, caPassNotMatchMessage, caEmailInUseMessage,
        caCreateFailureMessage;

    Ref<InputField> laEmailInput, laPassInput;
    Ref<ButtonAnimated> laLoginButton;
    Ref<SceneObject> laLoadingPanel, laLoginFailureMessage;

    Ref<Localize> psSaveDatedText; // parameter "date"
    Ref<ButtonAnimated> psRecoverButton, psIgnoreButton;
    Ref<SceneObject> psLoadingPanel, psRecoverFailureMessage;

    Ref<Localize> nsSaveDatedText; // parameter "date"
    Ref<ButtonAnimated> nsRecoverButton, nsDeleteButton;
    Ref<SceneObject> nsLoadingPanel, nsRecoverFailureMessage, nsDeleteFailureMessage;

    Ref<ButtonAnimated> rpResetButton;
    // The main panel's link to the transfer dialog.
    Ref<ButtonAnimated> mMoveWithPinButton;

    // The stored copy a login or recover found, or an upload reported as newer; kept for the run.
    static inline std::string user;
    static inline std::int64_t syncTime = 0; // Unix seconds
    static inline std::string downloadKey;
    // The e-mail of the last successful login, until a restore has used it.
    std::optional<std::string> successLoginEmail;

    // Uploads the save files and settles this device's last sync time. An
    // absent callback is skipped.
    static Task Sync(bool aggressive, std::function<void(bool)> complete, std::function<void()> newerSave);
    // Asks the service for a copy saved from this device.
    static Task Recover(std::function<void(bool)> complete);
    // The learner's start-again: progress, achievements and advertising
    // statistics from the start, then "Main".
    static void DeleteProgress();

    void Start() override;

    void ShowMain();
    void ShowCreateAccount();
    void ShowLoginAccount();
    void ShowPreviousSave();
    void ShowNewerSave();
    void ShowResetProgress();
    void ShowPanel(SceneObject& panel);

private:
    void Wire();
    void UpdateAccountButtons();
    void SaveProgress();
    void DeleteAccount();
    void CreateAccount();
    void Login();
    void RestoreFoundCopy();
    void TakeNewerCopy();
    void OverwriteNewerCopy();
    void ResetProgress();
    void ShowMoveWithPin();
};

} // namespace tg
