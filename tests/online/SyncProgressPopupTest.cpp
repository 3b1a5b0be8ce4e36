/*
 * Drives the progress dialogs and their coroutines against a scripted account service, then checks
 * the profile, the panels and the callbacks. A test puts its starting state into
 * Profile::instance() and the desk, starts a coroutine or clicks a button, lets Settle and a few
 * frames carry the reply back, and reads the result. What the service reported about a stored copy
 * lands in static members of SyncProgressPopup, so it can be read without a dialog. Replies come
 * from the desk's own logic unless a test has put a fault on that op.
 */
#include "HubFixture.h"

#include "data/Dictionary.h"
#include "data/achievements/AchievementManager.h"
#include "data/achievements/AchievementTemplates.h"
#include "online/hub/InternetManager.h"
#include "online/sync/ManageProgressArt.h"
#include "online/sync/ManageProgressPopup.h"
#include "online/sync/SyncProgressArt.h"
#include "online/sync/SyncProgressPopup.h"
#include "platform/core/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/Text.h"
#include "shell/frame/PopupSettings.h"
#include "shell/localization/Localize.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using Status = UploadResult::ResultType;

std::string Body(const Json::Value& value) { return value.dump(); }

// The dialog under a popup layer, the hub beside it, against the stand-in service.
class SyncProgressPopupTest : public HubFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        ASSERT_TRUE(LocalizationContent::Load());
        // Set explicitly because the texts compared below depend on it, and the transfer test ends
        // with the table on German.
        LocalizationTable::SetCurrentLanguage("en");
        AddHub();
        SceneObject& canvas = SceneObject::CreateRoot(scene(), "Canvas");
        canvas.AddComponent<Canvas>();
        layer = &PopupSettings::AddPopupLayer(canvas);
        // These members are static and would carry a copy found by an earlier test into this one,
        // where an expected empty user would then fail.
        SyncProgressPopup::user.clear();
        SyncProgressPopup::syncTime = 0;
        SyncProgressPopup::downloadKey.clear();
        // The hub's first-start values (coins among them) land with the remote activation, some frames on:
        // a test's own profile changes come after them.
        ASSERT_TRUE(Await([] { return Profile::instance().IsCrossPromoInit(); }));
    }
    SyncProgressPopup& Popup() { return SyncProgressPopup::CreateInstance(SyncProgressArt::Popup(), *layer); }
    // Gives the profile and the desk the same login. An account already on the desk is left alone,
    // because Add would replace it together with its stored copy.
    void Account(const std::string& user = "u1", const std::string& pass = "p1") {
        Profile& profile = Profile::instance();
        profile.user = user;
        profile.pass = pass;
        if (!desk->Find(user)) desk->Add({.user = user, .pass = pass});
    }
    // Runs Sync on the hub and returns what reached its two callbacks.
    struct Outcome {
        // A list rather than a flag: empty means the callback never ran, and a second call would
        // show up as a second entry.
        std::vector<bool> completed;
        int newer = 0;
    };
    // Both callbacks write to the local outcome by reference, so the coroutine has to be finished
    // before this returns. Settle and the two frames after it give it the time to do so.
    Outcome RunSync(bool aggressive = false) {
        Outcome outcome;
        hub->StartTask(SyncProgressPopup::Sync(aggressive, [&](bool ok) { outcome.completed.push_back(ok); },
                                               [&] { ++outcome.newer; }));
        Settle();
        Frames(2);
        return outcome;
    }
    static std::string Shown(const Ref<Localize>& label) { return label->Owner().GetComponent<Text>()->text; }
    static bool Active(const Ref<SceneObject>& object) { return object->ActiveInHierarchy(); }
    static bool Active(const Ref<ButtonAnimated>& button) { return button->Owner().ActiveInHierarchy(); }

    void TearDown() override {
        LocalizationTable::Clear();
        OnlineFixture::TearDown();
    }

    SceneObject* layer = nullptr;
};

// Runs one Sync for each kind of "save" reply. Success needs status 1 and the same syncTime that
// was sent; a status of 1 with another time counts as a failure, and a newer copy is reported
// through the second callback alone.
TEST_F(SyncProgressPopupTest, SyncSettlesTheLastSyncTimeOnlyOnAnEchoOfWhatItSent) {
    Account();
    Profile& profile = Profile::instance();
    const struct {
        const char* name;
        std::string reply; // "" for the desk's own answer
        std::vector<bool> completed;
        int newer;
        bool stored;
    } cases[] = {
        {"wrong pass", Body({{"status", -1}}), {false}, 0, false},
        {"internal", Body({{"status", 0}}), {false}, 0, false},
        {"echoed", "", {true}, 0, true},
        {"another time", Body({{"status", 1}, {"syncTime", 99}}), {false}, 0, false},
        {"unknown status", Body({{"status", 7}, {"syncTime", 0}}), {false}, 0, false},
        {"newer copy", Body({{"status", -2}, {"syncTime", 3'000'000'000LL}, {"downloadKey", "k9"}}), {}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fault stays on its op until it is cleared. Without this the "wrong pass" or "internal"
        // reply would also answer the "echoed" case, which needs the desk itself.
        desk->ClearFaults();
        if (!c.reply.empty()) desk->Fault("save", {.body = c.reply, .contentType = "application/json"});
        // Back to 0 for each case, so that the time stored by "echoed" can't be mistaken for one
        // stored by a case after it.
        profile.lastSyncTime = 0;
        const Outcome outcome = RunSync();
        EXPECT_EQ(outcome.completed, c.completed);
        EXPECT_EQ(outcome.newer, c.newer);
        EXPECT_EQ(profile.lastSyncTime, c.stored ? Clock::UnixSeconds() : 0);
    }
    // The value is above 2,147,483,647, so it would not survive a trip through a signed 32-bit
    // integer. It comes from the last case in the table, the one with the newer copy.
    EXPECT_EQ(SyncProgressPopup::syncTime, 3'000'000'000LL);
    EXPECT_EQ(SyncProgressPopup::downloadKey, "k9");
    EXPECT_EQ(SyncProgressPopup::user, "");
}

// Each failing reply still carries a user, so code that stored the fields before looking at the
// status would leave "x" behind and be caught.
TEST_F(SyncProgressPopupTest, RecoverSetsTheCopyOnlyWhenFound) {
    for (const int status : {-3, -2, -1, 0}) {
        // Setting a fault again replaces the one before it, so these rounds and the successful one
        // below need no ClearFaults between them.
        desk->Fault("recover", {.body = Body({{"status", status}, {"user", "x"}}), .contentType = "application/json"});
        std::vector<bool> found;
        hub->StartTask(SyncProgressPopup::Recover([&](bool ok) { found.push_back(ok); }));
        Settle();
        Frames(2);
        EXPECT_EQ(found, std::vector<bool>{false}) << status;
        EXPECT_EQ(SyncProgressPopup::user, "");
    }
    desk->Fault("recover", {.body = Body({{"status", 1}, {"user", "u7"}, {"syncTime", 42}, {"downloadKey", "k"}}),
                            .contentType = "application/json"});
    std::vector<bool> found;
    hub->StartTask(SyncProgressPopup::Recover([&](bool ok) { found.push_back(ok); }));
    Settle();
    Frames(2);
    EXPECT_EQ(found, std::vector<bool>{true});
    EXPECT_EQ(SyncProgressPopup::user, "u7");
    EXPECT_EQ(SyncProgressPopup::syncTime, 42);
}

// No Account call here: the profile has to start without a user so that the hub's own registration
// can be watched arriving.
TEST_F(SyncProgressPopupTest, TheMainPanelShowsWholeMinutesAndWaitsForTheRegistration) {
    Profile& profile = Profile::instance();
    SyncProgressPopup& popup = Popup();
    const struct {
        std::int64_t secondsAgo;
        bool shown;
        const char* minutes;
    } cases[] = {{119, true, "1"}, {-300, true, "0"}};
    for (const auto& c : cases) {
        profile.lastSyncTime = Clock::UnixSeconds() - c.secondsAgo;
        popup.ShowMain();
        EXPECT_EQ(Active(popup.mSaveStatsText->Owner()), c.shown);
        EXPECT_THAT(Shown(popup.mSaveStatsText), ::testing::HasSubstr(c.minutes)) << c.secondsAgo;
    }
    // Zero stands for "never synced", which hides the line instead of showing a huge number of
    // minutes.
    profile.lastSyncTime = 0;
    popup.ShowMain();
    Frame();
    EXPECT_FALSE(Active(popup.mSaveStatsText->Owner()));
    // Without an account nothing can be saved until the registration lands, in the open dialog.
    EXPECT_FALSE(popup.mSaveProgressButton->interactable());
    EXPECT_FALSE(popup.mCreateAccountButton->interactable());
    ASSERT_TRUE(Await([&] { return !profile.user.empty(); }));
    // The dialog was not reopened in between, so it must notice the new user by itself while its
    // main panel stays up.
    EXPECT_TRUE(popup.mSaveProgressButton->interactable());
    EXPECT_TRUE(popup.mCreateAccountButton->interactable());
    EXPECT_TRUE(Active(popup.mainPanel));
}

// Walks the create form through its refusals in order, then through success and deletion. The desk
// checks neither the form of an address nor a repeated password, so the first two refusals have to
// come from the dialog.
TEST_F(SyncProgressPopupTest, CreatingChecksTheAddressAndPasswordsThenDeletingBringsCreateAndLoginBack) {
    Account();
    Profile& profile = Profile::instance();
    desk->Add({.user = "other", .pass = "x", .email = "taken@mail.de"});
    SyncProgressPopup& popup = Popup();
    popup.ShowMain();
    Frame();
    popup.mCreateAccountButton->onClick.Invoke();
    // Fills in all three inputs each time, so no attempt depends on what the one before it left
    // there.
    const auto create = [&](const char* email, const char* pass1, const char* pass2) {
        popup.caEmailInput->SetText(email);
        popup.caPass1Input->SetText(pass1);
        popup.caPass2Input->SetText(pass2);
        popup.caCreateButton->onClick.Invoke();
        Settle();
        Frames(2);
    };
    // Refused because the part behind the @ has no dot.
    create("ab@mail", "pw", "pw");
    EXPECT_TRUE(Active(popup.caWrongEmailFormatMessage));
    create("ab@mail.de", "pw", "pv");
    // The message of the previous attempt has to go away, or two reasons would be shown at once.
    EXPECT_FALSE(Active(popup.caWrongEmailFormatMessage));
    EXPECT_TRUE(Active(popup.caPassNotMatchMessage));
    // Well formed and with matching passwords, so it reaches the desk, which finds the address on
    // the account "other" and answers -2.
    create("taken@mail.de", "pw", "pw");
    EXPECT_TRUE(Active(popup.caEmailInUseMessage));
    create("ab@mail.de", "pw", "pw");
    EXPECT_EQ(profile.recoverEmail, "ab@mail.de");
    EXPECT_TRUE(Active(popup.mainPanel));
    EXPECT_TRUE(Active(popup.mDeleteAccountButton));
    EXPECT_FALSE(Active(popup.mLoginAccountButton));

    popup.mDeleteAccountButton->onClick.Invoke();
    Settle();
    Frames(2);
    EXPECT_EQ(profile.recoverEmail, "");
    EXPECT_TRUE(Active(popup.mCreateAccountButton));
    EXPECT_TRUE(Active(popup.mLoginAccountButton));
    EXPECT_FALSE(Active(popup.mEditAccountButton));
}

// With the previous save as the first panel, a click on the membrane must leave the dialog open;
// once the main panel has been shown, the same click closes it.
TEST_F(SyncProgressPopupTest, APreviousSaveShownFirstIgnoresTheMembrane) {
    for (const bool mainFirst : {false, true}) {
        SCOPED_TRACE(mainFirst);
        SyncProgressPopup& popup = Popup();
        if (mainFirst) {
            popup.ShowMain();
            Frame();
        }
        popup.ShowPreviousSave();
        Frame();
        popup.membraneButton->onClick.Invoke();
        Frame();
        EXPECT_EQ(popup.Owner().ActiveSelf(), !mainFirst);
        // The close button always closes it.
        popup.closeButton->onClick.Invoke();
        // The first round is the one that tests the close button, since in the second the membrane
        // has already closed the dialog.
        EXPECT_FALSE(popup.Owner().ActiveSelf());
        Destroy(popup.Owner());
        Frame();
    }
}

TEST_F(SyncProgressPopupTest, ALoginRestoresTheCopyAndKeepsTheAddressEvenWithTheDialogClosed) {
    // A copy saved from another device, with its own coins.
    Account("u1", "p1");
    desk->Find("u1");
    Profile& profile = Profile::instance();
    // 900 goes into the stored copy. The profile later drops to 10, so finding 900 again proves
    // that the copy was restored.
    profile.coin = 900;
    RunSync();
    const std::int64_t stamp = desk->Find("u1")->copy->stamp;
    // Find returns a copy of the account, and changing that would not reach the desk. Add puts it
    // back, stored save included, and returns the desk's own entry for the address to be set on.
    AccountDesk::Account& account = desk->Add(*desk->Find("u1"));
    account.email = "a@mail.de";
    account.emailPass = "secret";
    profile.user = profile.pass = "";
    profile.coin = 10;

    SyncProgressPopup& popup = Popup();
    popup.ShowLoginAccount();
    Frame();
    popup.laEmailInput->SetText("a@mail.de");
    popup.laPassInput->SetText("wrong");
    popup.laLoginButton->onClick.Invoke();
    Settle();
    Frames(2);
    EXPECT_TRUE(Active(popup.laLoginFailureMessage));
    popup.laPassInput->SetText("secret");
    popup.laLoginButton->onClick.Invoke();
    Settle();
    Frames(2);
    ASSERT_TRUE(Active(popup.previousSavePanel));
    EXPECT_EQ(SyncProgressPopup::syncTime, stamp);
    // Matches a comma and the start of a year from 2000 to 2099, which leaves day and month open.
    EXPECT_THAT(Shown(popup.psSaveDatedText), ::testing::HasSubstr(", 20"));

    popup.psRecoverButton->onClick.Invoke();
    // Hidden before Settle lets the restore finish, so the work must not depend on the dialog
    // staying active.
    popup.Hide();
    Settle();
    Frames(2);
    EXPECT_EQ(profile.coin, 900);
    EXPECT_EQ(profile.user, "u1");
    EXPECT_EQ(profile.lastSyncTime, stamp);
    // The copy was saved before the account had an address, so the address has to be carried over
    // from the login.
    EXPECT_EQ(profile.recoverEmail, "a@mail.de");
}

TEST_F(SyncProgressPopupTest, ResettingStartsTheAchievementsAgainAlsoWithoutTheirFile) {
    auto& achievements =
        AchievementSystem::AchievementTemplates::AddAchievementManager(SceneObject::CreateRoot(scene(), "Canvas2"));
    Frames(2);
    ASSERT_FALSE(achievements.stepRecordList.empty());
    achievements.stepRecordList[0].stepProgress = 42;
    Profile::instance().coin = 1234;
    SyncProgressPopup& popup = Popup();
    popup.ShowResetProgress();
    Frame();
    popup.rpResetButton->onClick.Invoke();
    // Read straight after the click with no frame between, so the reset has to be complete when
    // the handler returns. 500 is the coin count of a fresh start.
    EXPECT_EQ(Profile::instance().coin, 500);
    EXPECT_EQ(achievements.stepRecordList[0].stepProgress, 0);
}

TEST_F(SyncProgressPopupTest, TheTransferDialogShowsThePinAndEachImportFailureLeavesTheProfileFileAlone) {
    Account();
    Profile& profile = Profile::instance();
    profile.coin = 321;
    profile.language = Dictionary::LanguageType::German;
    // Puts a known profile on disk, which the failed imports are compared with.
    profile.Save();
    SyncProgressPopup& sync = Popup();
    sync.ShowMain();
    Frame();
    sync.mMoveWithPinButton->onClick.Invoke();
    ManageProgressPopup& popup = *ManageProgressPopup::instance;
    ASSERT_TRUE(popup.Owner().ActiveSelf());
    Frame();
    EXPECT_TRUE(Active(popup.mainPanel));
    popup.exportButton->onClick.Invoke();
    // Checked before Settle, while the export is still waiting for its reply.
    EXPECT_TRUE(Active(popup.exportLoadingPanel));
    Settle();
    Frames(2);
    ASSERT_TRUE(Active(popup.exportSuccessMessage));
    EXPECT_EQ(popup.exportPinText->text.size(), 6u);
    const std::string pin = popup.exportPinText->text;

    const std::string before = ReadData("profile.crypt");
    // Opens the import panel anew for each try, so every attempt starts from the same place
    // whatever message the last one ended on.
    const auto import = [&](const std::string& typed) {
        popup.showImportButton->onClick.Invoke();
        popup.importPinInput->SetText(typed);
        popup.importButton->onClick.Invoke();
        Settle();
        Frames(2);
    };
    import("000000");
    // The desk's PINs start at 100000, so "000000" can't be one it has given out.
    EXPECT_TRUE(Active(popup.importErWrongPinMessage));
    // The profile travels as JSON text inside a JSON string. This one names an app version that
    // the import refuses, and the message must show both versions. A faulted op never reaches the
    // desk's PIN table, so the one-use PIN is still there for the real import at the end.
    desk->Fault("importprofile", {.body = R"({"status":"ok","profile":"{\"appVersion\":\"0.0.1\"}"})"});
    import(pin);
    ASSERT_TRUE(Active(popup.importErVersionMessage->Owner()));
    const std::string shown = popup.importErVersionMessage->Owner().GetComponent<Text>()->text;
    EXPECT_THAT(shown, ::testing::HasSubstr("0.0.1"));
    EXPECT_THAT(shown, ::testing::HasSubstr(Build::Version()));
    desk->Fault("importprofile", {.body = R"({"status":"ok","profile":""})"});
    import(pin);
    EXPECT_TRUE(Active(popup.importErDecodeMessage));
    // Compared after all three failures, so a write by any of them would show.
    EXPECT_EQ(ReadData("profile.crypt"), before);

    desk->ClearFaults();
    // Moved away from the exported values, so that 321 and German can only come back through the
    // import.
    profile.coin = 5;
    profile.language = Dictionary::LanguageType::English;
    import(pin);
    EXPECT_EQ(profile.coin, 321);
    // The imported learner's interface language, as at start-up.
    EXPECT_EQ(LocalizationTable::CurrentLanguage(), Dictionary::LanguageToCode(Dictionary::LanguageType::German));
}

} // namespace
} // namespace tg::test
