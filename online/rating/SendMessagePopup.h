#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Ref.h"
#include "shell/frame/SingletonPopup.h"
#include "shell/widgets/ButtonAnimated.h"

#include <string>

namespace tg {

class InputField;
class Profile;

// The contact form: an e-mail and a message field. Sending puts a report of
// the learner and the device under the message and shows loading, then
// success or an error after which the learner may edit and send again.
class SendMessagePopup : public SingletonPopup<SendMessagePopup> {
public:
    Ref<InputField> messageText, emailText;
    Ref<ButtonAnimated> sendButton;
    Ref<SceneObject> sendButtonPanel, sendPanel, loadingPanel, errorPanel, successPanel;
    Event<> OnSend; // never raised
    std::string description;

    // Empties both fields and keeps the description for the report.
    void Show(const std::string& text);
    void SendUserMessage();

    void ShowSendButton();
    void ShowLoading();
    void ShowError();
    void ShowSuccess();

    void Start() override;

    // "Tangocho v0.1; Android SDK0;"
    static std::string Subject(int sdkVersion);
    // The report and the message, lines ending in CR LF; no password or PIN.
    static std::string Body(const Profile& profile, const std::string& description, const std::string& email,
                            const std::string& message, const std::string& device, const std::string& system);

private:
    using SingletonPopup::Show;
    void SetPanels(bool send, bool button, bool loading, bool error, bool success);
    void AlignMessage();

    unsigned request_ = 0;
};

} // namespace tg
