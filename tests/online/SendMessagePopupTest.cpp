#include "HubFixture.h"

#include "online/hub/InternetManager.h"
#include "online/rating/RatingTemplates.h"
#include "online/rating/SendMessagePopup.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/InputField.h"
#include "shell/localization/RtlText.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using Skill = ProfileEnums::SkillType;
using Language = Dictionary::LanguageType;
using ::testing::HasSubstr;
using ::testing::Not;

// The form against the hub and the stand-in service's "message" operation.
class SendMessagePopupTest : public HubFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        ASSERT_TRUE(LocalizationContent::Load());
        LocalizationTable::SetCurrentLanguage("en");
        AddHub();
        Frames(2);
        Profile::instance().language = Language::English;
        layer = &SceneObject::CreateRoot(scene(), "Layer");
    }
    void TearDown() override {
        LocalizationTable::Clear();
        OnlineFixture::TearDown();
    }
    SendMessagePopup& Opened() {
        SendMessagePopup& form = SendMessagePopup::CreateInstance(RatingTemplates::SendMessagePopup(), *layer);
        form.Show(std::string("User complaint"));
        Frame();
        return form;
    }
    // Packs five panels into one string, so a single comparison also covers those that must be
    // off: "11010" has the form, the button and the error on, loading and success off.
    static std::string State(const SendMessagePopup& form) {
        std::string shown;
        for (const auto& panel : {form.sendPanel, form.sendButtonPanel, form.loadingPanel, form.errorPanel, form.successPanel})
            shown += panel->ActiveSelf() ? '1' : '0';
        return shown; // send, button, loading, error, success
    }
    // Returns right after the click; when a request goes out, its outcome arrives in later frames
    // and has to be awaited.
    void Send(SendMessagePopup& form, const std::string& message) {
        form.messageText->SetText(message);
        form.sendButton->onClick.Invoke();
    }

    SceneObject* layer = nullptr;
};

TEST_F(SendMessagePopupTest, TheReportIsCrLfLinesAboutLearnerAndDeviceWithoutPassword) {
    Profile& profile = Profile::instance();
    profile.user = "u1";
    // The password is set so that its absence from the report proves something.
    profile.pass = "secret-pass";
    // Different numbers in neighbouring places, here 2, 3 and 4 and below 7, 250 and 120, make
    // swapped fields show up.
    profile.SetUserLevel(Skill::Learn, 2);
    profile.SetUserLevel(Skill::Listen, 3);
    profile.SetUserLevel(Skill::Write, 4);
    profile.energy = 7;
    profile.coin = 250;
    profile.offlineRunTime = 120;
    // Device and system are passed in, which keeps the expected text the same on any machine. The
    // line break inside the message stays a bare \n, while the report's own lines end in \r\n.
    const std::string body =
        SendMessagePopup::Body(profile, "User complaint", "a@b.c", "Hello\nthere", "ThinkPad", "Linux 6.1.0");
    EXPECT_EQ(body,
              "User ID: u1; Language: English;\r\n"
              "Learn/Listen/Write: 2/3/4;\r\n"
              "Energy/Coin/Offline: 7/250/120;\r\n"
              "Device: ThinkPad (Linux 6.1.0);\r\n"
              "Description: User complaint;\r\n"
              "Email: a@b.c\r\n"
              "Message: Hello\nthere");
    EXPECT_THAT(body, Not(HasSubstr("secret-pass")));
    // The argument is the SDK number and ends up at the end of the subject, so 0 gives "SDK0".
    EXPECT_EQ(SendMessagePopup::Subject(0), std::string("Tangocho v") + Build::Version() + "; Android SDK0;");
}

TEST_F(SendMessagePopupTest, EmptyOfflineOrAFailingServiceEndOnTheErrorAndOkOnSuccess) {
    SendMessagePopup& form = Opened();
    EXPECT_EQ(State(form), "11000");

    Send(form, "");
    // No wait is needed: an empty message is turned down within the click.
    EXPECT_EQ(State(form), "11010") << "an empty message";

    Reachability::Override(false);
    Send(form, "Offline");
    EXPECT_EQ(State(form), "11010") << "offline: the send button is back";
    Reachability::Override(true);

    // The fault stays in force until ClearFaults, so it has to be lifted before the try that
    // should succeed.
    desk->Fault("message", {.status = 500, .body = "<html></html>"});
    Send(form, "Broken");
    EXPECT_EQ(State(form), "10100") << "loading while the request is out";
    // Waits for the form to leave the loading state, whatever comes next; the line below then
    // tells error from success.
    ASSERT_TRUE(Await([&] { return State(form) != "10100"; }));
    EXPECT_EQ(State(form), "11010");
    desk->ClearFaults();

    form.emailText->SetText("a@b.c");
    Send(form, "It works");
    ASSERT_TRUE(Await([&] { return State(form) != "10100"; }));
    EXPECT_EQ(State(form), "00001");
    const auto messages = desk->Messages();
    // Four tries leave one stored message, so the one answered with status 500 was not stored
    // either.
    ASSERT_EQ(messages.size(), 1u) << "nothing went out for the empty and offline tries";
    const auto& [subject, message] = messages.front();
    // The subject is built from the hub's SDK number, so the expected one must use the same value.
    EXPECT_EQ(subject, SendMessagePopup::Subject(hub->sdkVersion));
    EXPECT_THAT(message, HasSubstr("Description: User complaint;\r\nEmail: a@b.c\r\nMessage: It works"));

    form.Hide();
    Frame();
    SendMessagePopup& again = Opened();
    EXPECT_EQ(again.messageText->GetText(), "") << "every opening starts empty";
    EXPECT_EQ(again.emailText->GetText(), "");
    EXPECT_EQ(State(again), "11000");
}

TEST_F(SendMessagePopupTest, FarsiRightAlignsTheMessageAndEnglishTurnsItBack) {
    using Formatting = RtlText::FormattingLanguage;
    // English stands between two right-to-left languages, so the rows check the change in both
    // directions.
    const struct {
        Language language;
        Alignment alignment;
        Formatting formatting;
    } cases[] = {
        {Language::Farsi, Alignment::UpperRight, Formatting::Farsi},
        {Language::English, Alignment::UpperLeft, Formatting::Latin},
        {Language::Arabic, Alignment::UpperRight, Formatting::Arabic},
    };
    for (const auto& c : cases) {
        // The language must be set before the form opens, because the alignment is checked right
        // after opening.
        Profile::instance().language = c.language;
        SendMessagePopup& form = Opened();
        const auto* text = dynamic_cast<const RtlText*>(form.messageText->textComponent.Get());
        // The cast gives null for any other kind of text component, and the test must stop before
        // using it.
        ASSERT_TRUE(text);
        EXPECT_EQ(text->alignment, c.alignment) << Dictionary::LanguageName(c.language);
        EXPECT_EQ(text->formattingLanguage, c.formatting) << Dictionary::LanguageName(c.language);
        EXPECT_EQ(form.emailText->textComponent->alignment, Alignment::MiddleLeft) << "the e-mail stays";
        form.Hide();
        Frame();
    }
}

} // namespace
} // namespace tg::test
