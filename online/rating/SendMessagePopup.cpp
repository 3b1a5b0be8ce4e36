/*
 * Collects a message and an e-mail address, wraps them in a plain-text report about the profile
 * and the device, and hands the report to the hub. Start wires the button, Show resets the form,
 * and SendUserMessage takes it through loading to success or error. What is visible is a set of
 * five flags that SetPanels applies together. The counter request_ ties a reply to the send that
 * asked for it, so both Show and SendUserMessage advance it.
 */
#include "online/rating/SendMessagePopup.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "online/hub/InternetManager.h"
#include "platform/core/Build.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/InputField.h"
#include "shell/localization/RtlText.h"
#include "shell/widgets/LoadingDots.h"

namespace tg {
namespace {

using SkillType = ProfileEnums::SkillType;

// The side comes from the flag alone, not from the side passed in: UpperRight with rightToLeft
// false gives UpperLeft. Repeated calls therefore settle on one result, which AlignMessage needs
// because it feeds the text's current alignment back in at each Show. Other alignments, such as
// centred ones, pass through unchanged.
Alignment Mirrored(Alignment alignment, bool rightToLeft) {
    switch (alignment) {
    case Alignment::UpperLeft:
    case Alignment::UpperRight: return rightToLeft ? Alignment::UpperRight : Alignment::UpperLeft;
    case Alignment::MiddleLeft:
    case Alignment::MiddleRight: return rightToLeft ? Alignment::MiddleRight : Alignment::MiddleLeft;
    case Alignment::LowerLeft:
    case Alignment::LowerRight: return rightToLeft ? Alignment::LowerRight : Alignment::LowerLeft;
    default: return alignment;
    }
}

} // namespace

// The SDK number follows its label without a space, so 30 ends the subject with "Android SDK30;".
std::string SendMessagePopup::Subject(int sdkVersion) {
    return std::string(Build::ProductName()) + " v" + Build::Version() + "; Android SDK" + std::to_string(sdkVersion) +
           ";";
}

// Works from its arguments and static names only, so the caller reads the widgets and the device
// first. Levels 3, 2 and 1 give "Learn/Listen/Write: 3/2/1;". With the message last, line breaks
// typed into it fall after all the labelled fields.
std::string SendMessagePopup::Body(const Profile& profile, const std::string& description, const std::string& email,
                                   const std::string& message, const std::string& device, const std::string& system) {
    const auto level = [&](SkillType skill) { return std::to_string(profile.GetUserLevel(skill)); };
    return "User ID: " + profile.user + "; Language: " + Dictionary::LanguageName(profile.language) + ";\r\n" +
           "Learn/Listen/Write: " + level(SkillType::Learn) + "/" + level(SkillType::Listen) + "/" +
           level(SkillType::Write) + ";\r\n" + "Energy/Coin/Offline: " + std::to_string(profile.energy) + "/" +
           std::to_string(profile.coin) + "/" + std::to_string(profile.offlineRunTime) + ";\r\n" + "Device: " + device +
           " (" + system + ");\r\n" + "Description: " + description + ";\r\n" + "Email: " + email + "\r\n" +
           "Message: " + message;
}

void SendMessagePopup::Start() {
    SingletonPopup::Start();
    Ref<SendMessagePopup> self(this);
    if (sendButton)
        sendButton->onClick.Add([self] {
            if (self) self->SendUserMessage();
        });
}

void SendMessagePopup::Show(const std::string& text) {
    SingletonPopup::Show();
    if (messageText) messageText->SetText("");
    if (emailText) emailText->SetText("");
    description = text;
    ++request_; // a reply to an earlier opening shows nothing
    // The panels keep their last state between openings, so a form left on success or error has to
    // be put back to editing here.
    ShowSendButton();
    AlignMessage();
}

void SendMessagePopup::AlignMessage() {
    if (!messageText || !messageText->textComponent) return;
    const Dictionary::LanguageType language = Profile::instance().language;
    const bool arabic = language == Dictionary::LanguageType::Arabic, farsi = language == Dictionary::LanguageType::Farsi;
    Text& text = *messageText->textComponent;
    text.alignment = Mirrored(text.alignment, arabic || farsi);
    // A plain Text gets the alignment only. Latin is set for all other languages, which undoes
    // Arabic or Farsi shaping after a language change.
    if (auto* rtl = dynamic_cast<RtlText*>(&text))
        rtl->formattingLanguage = arabic  ? RtlText::FormattingLanguage::Arabic
                                  : farsi ? RtlText::FormattingLanguage::Farsi
                                          : RtlText::FormattingLanguage::Latin;
}

void SendMessagePopup::SendUserMessage() {
    const std::string message = messageText ? messageText->GetText() : std::string();
    // An empty message stops here, before the counter moves and before the hub is called.
    if (message.empty()) return ShowError();
    InternetManager* hub = InternetManager::instance.Get();
    const std::string body = Body(Profile::instance(), description, emailText ? emailText->GetText() : std::string(),
                                  message, DeviceInfo::Name(), DeviceInfo::SystemText());
    ShowLoading();
    // Without a hub the loading state just set is replaced at once, since ShowError sets all five
    // flags again.
    if (!hub) return ShowError();
    Ref<SendMessagePopup> self(this);
    // If this send makes the counter 5 and the form is reopened, Show makes it 6, and the reply
    // that still carries 5 is dropped.
    const unsigned request = ++request_;
    hub->SendUserMessage(Subject(hub->sdkVersion), body, [self, request](bool sent) {
        // Only the opening that is still waiting shows its result.
        if (!self || self->request_ != request || !self->Owner().ActiveInHierarchy()) return;
        if (sent) self->ShowSuccess();
        else self->ShowError();
    });
}

// Callers state all five flags each time, so no panel of an earlier state can linger. The button
// has a flag apart from the form, which lets the fields stay visible without it.
void SendMessagePopup::SetPanels(bool send, bool button, bool loading, bool error, bool success) {
    if (sendPanel) sendPanel->SetActive(send);
    if (sendButtonPanel) sendButtonPanel->SetActive(button);
    if (loadingPanel) loadingPanel->SetActive(loading);
    if (errorPanel) errorPanel->SetActive(error);
    if (successPanel) successPanel->SetActive(success);
}

void SendMessagePopup::ShowSendButton() { SetPanels(true, true, false, false, false); }
// The button disappears while the fields stay, so it cannot start a second send during the wait.
void SendMessagePopup::ShowLoading() {
    SetPanels(true, false, true, false, false);
    if (loadingPanel) LoadingDots::ShowLoading(*loadingPanel);
}
// The button returns beside the error and the fields are not cleared, so the same text can be sent
// again.
void SendMessagePopup::ShowError() { SetPanels(true, true, false, true, false); }
void SendMessagePopup::ShowSuccess() { SetPanels(false, false, false, false, true); }

} // namespace tg
