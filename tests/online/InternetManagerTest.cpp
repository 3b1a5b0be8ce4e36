/*
 * Runs the services hub through its start-up steps and its account requests. A test writes the
 * remote configuration file and prepares the profile singleton, adds the hub, and then runs
 * frames, in which the hub starts and applies the values. Registration and plain web requests go
 * to the fixture's peer; Settle waits for them, after which the tests look at the requests, the
 * profile and the events.
 */
#include "OnlineFixture.h"

#include "online/account/AccountService.h"
#include "online/hub/InternetManager.h"
#include "platform/core/Clock.h"
#include "platform/crypto/ZipArchiver.h"
#include "platform/services/Clipboard.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "shell/ads/AdManager.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/FirebaseAnalyticsSDK.h"
#include "shell/services/FirebaseAppSDK.h"
#include "shell/services/FirebaseFirebaseInstallationsSDK.h"
#include "shell/services/FirebaseRemoteConfigSDK.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace tg::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Gives the hub service wrappers that belong to the test and a profile whose values can be told
// from the configured ones.
class InternetManagerTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // Set before a hub exists, because the hub offers this value as the default of a remote
        // configuration key.
        AdSystem::AdManager::builtInDoubleRewardCoin = "coin-unit";
        Profile& profile = Profile::instance();
        profile.energy = 3000;
        profile.offlineRunTime = 1800;
    }
    // The hub over this test's own service wrappers; it starts on the next frame.
    InternetManager& MakeHub() {
        // The pointers are filled in before the next frame, in which the hub starts and uses them.
        InternetManager& hub = InternetManager::AddTo(scene());
        hub.app = &app;
        hub.analytics = &analytics;
        hub.remoteConfig = &config;
        hub.installations = &installations;
        return hub;
    }
    // The gates are compared for exact equality with this, which holds as long as the test clock
    // stands still between arming and checking.
    static std::int64_t MinutesAhead(int minutes) { return Clock::LocalTicks() + minutes * ticks::PerMinute; }
    // Counts the requests that reached the peer, so a call that the hub held back does not show.
    int Registrations() const {
        const auto requests = peer->Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [](const auto& r) { return r.Field("op") == "register"; }));
    }

    // The hub stores pointers to these, so they are members of the fixture and not locals of
    // MakeHub.
    UniversalAnalytics::FirebaseAppSDK app;
    UniversalAnalytics::FirebaseAnalyticsSDK analytics;
    UniversalAnalytics::FirebaseRemoteConfigSDK config;
    UniversalAnalytics::FirebaseFirebaseInstallationsSDK installations;
};

TEST_F(InternetManagerTest, AFirstStartTakesTheRemoteInitialValuesAndArmsOnlyTheGatesStillAtZero) {
    WriteData("remote_config.json", R"({"initial_coin": 777, "initial_speaker": "Neyumi"})");
    Profile& profile = Profile::instance();
    // A gate that already has a time keeps it; 123 must survive while the two gates at zero are
    // armed.
    profile.tovrikPromoGateTime = 123;
    MakeHub();
    Frames(8);
    EXPECT_EQ(profile.coin, 777);
    EXPECT_EQ(profile.speaker, Profile::SpeakerType::Neyumi);
    // 4320 minutes are three days.
    EXPECT_EQ(profile.crossPromoGateTime, MinutesAhead(4320));
    EXPECT_EQ(profile.tovrikPromoGateTime, 123);
    EXPECT_EQ(profile.notificationPermissionGateTime, MinutesAhead(15));
    // Neither this key nor energy_capacity is in the file, so both reads show the defaults that
    // the hub registered.
    EXPECT_EQ(config.GetValue("admob_double_reward_coin").StringValue(), "coin-unit");
    EXPECT_EQ(config.GetValue("energy_capacity").LongValue(), 2400);
    EXPECT_THAT(Events(), Contains("android_sdk_0"));

}

TEST_F(InternetManagerTest, ALaterRunLeavesTheLearnersValuesButArmsAGateAtZero) {
    WriteData("remote_config.json", R"({"initial_coin": 777})");
    Profile& profile = Profile::instance();
    // With the first start over, the configured 777 coins must not replace the 10 already there.
    // The gates follow their own rule, zero or not, whatever the run.
    profile.isFirstTimeStart = false;
    profile.coin = 10;
    profile.notificationPermissionGateTime = 5;
    MakeHub();
    Frames(8);
    EXPECT_EQ(profile.coin, 10);
    EXPECT_EQ(profile.crossPromoGateTime, MinutesAhead(4320));
    EXPECT_EQ(profile.tovrikPromoGateTime, MinutesAhead(1440));
    EXPECT_EQ(profile.notificationPermissionGateTime, 5);
}

// The order of the steps shows here: the coins are set, the energy "abc" does not read, and
// neither the offline time nor the gates behind it are reached. The valid 60 is therefore ignored
// and 1800 stays.
TEST_F(InternetManagerTest, AnInitialValueThatDoesNotReadEndsTheStepThere) {
    WriteData("remote_config.json", R"({"initial_coin": 777, "initial_energy": "abc", "initial_offline_time": 60})");
    Profile& profile = Profile::instance();
    MakeHub();
    Frames(8);
    EXPECT_EQ(profile.coin, 777);
    EXPECT_EQ(profile.energy, 3000);
    EXPECT_EQ(profile.offlineRunTime, 1800);
    EXPECT_EQ(profile.crossPromoGateTime, 0);
    EXPECT_EQ(profile.notificationPermissionGateTime, 0);
}

TEST_F(InternetManagerTest, ALearnerAnImportOrARestoreBroughtBeforeTheActivationKeepsItsValues) {
    WriteData("remote_config.json", R"({"initial_coin": 777, "initial_speaker": "Neyumi"})");
    const std::vector<std::pair<const char*, std::function<void(Profile&)>>> replacements{
        {"import",
         [](Profile& profile) {
             // The envelope is exported from the live profile, so the coins are the one value that
             // the import changes.
             ExportPorfileEnvelope envelope = profile.ExportPorofile();
             envelope.coin = 321;
             profile.ImportPorofile(envelope);
         }},
        {"restore",
         [](Profile& profile) {
             profile.coin = 321;
             const ZipArchiver::Bytes copy = AccountService::PackSaveFiles();
             // Moves the live value away from the packed one, so that 321 afterwards can come just
             // from the restored copy.
             profile.coin = 5;
             ASSERT_TRUE(AccountService::ApplySaveFiles(copy));
         }},
    };
    for (const auto& [name, replace] : replacements) {
        SCOPED_TRACE(name);
        Profile& profile = Profile::instance();
        // The profile is a singleton that outlives a row, so what the previous row left behind is
        // put back before the next hub starts.
        profile.replacedThisRun = false;
        profile.speaker = Profile::SpeakerType::Hakuren;
        profile.crossPromoGateTime = 0;
        InternetManager& hub = MakeHub();
        replace(profile); // still a first start: the activation comes frames later
        ASSERT_TRUE(profile.isFirstTimeStart);
        Frames(8);
        EXPECT_EQ(profile.coin, 321);
        EXPECT_EQ(profile.speaker, Profile::SpeakerType::Hakuren);
        EXPECT_EQ(profile.crossPromoGateTime, MinutesAhead(4320)); // the gates are armed all the same
        // Removes this row's hub and lets a frame pass, so that the next row works with its own
        // hub alone.
        Destroy(hub.Owner());
        Frame();
    }
}

TEST_F(InternetManagerTest, WithoutTheServiceNothingIsRegisteredFetchedOrArmed) {
    host().SetAvailable(false);
    WriteData("remote_config.json", R"({"initial_coin": 777})");
    MakeHub();
    Frames(8);
    EXPECT_EQ(Profile::instance().coin, 500);
    EXPECT_EQ(Profile::instance().crossPromoGateTime, 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(InternetManagerTest, ActivityIsReportedEveryTenSecondsOnceTheServiceIsReady) {
    MakeHub();
    const auto count = [] {
        const auto events = Events();
        return std::count(events.begin(), events.end(), "user_active sec=10");
    };
    Frames(10);
    EXPECT_EQ(count(), 0); // the first round ran before the service was ready
    // 600 frames are ten seconds at sixty frames a second, so each further block brings one more
    // report.
    Frames(600);
    EXPECT_EQ(count(), 1);
    Frames(600);
    EXPECT_EQ(count(), 2);
}

TEST_F(InternetManagerTest, RegistrationIsAskedAtMostOnceEveryThreeMinutesAndOnlyWithoutAnAccount) {
    InternetManager& hub = MakeHub();
    Frame();
    int callbacks = 0;
    hub.RegisteUser([&] { ++callbacks; });
    // The second call falls inside the three minutes; it sends no request, and its callback is
    // dropped, not queued.
    hub.RegisteUser([&] { ++callbacks; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Registrations(), 1);
    EXPECT_EQ(callbacks, 1);
    Profile& profile = Profile::instance();
    ASSERT_FALSE(profile.user.empty());
    EXPECT_TRUE(desk->Find(profile.user));
    EXPECT_THAT(ReadData("profile.crypt"), HasSubstr(profile.user)); // saved

    // One second past the 180 seconds, so that the next two calls are held back by the account and
    // by the missing connection, not by the time.
    clock->AdvanceSeconds(181);
    hub.RegisteUser({}); // has an account
    Reachability::Override(false);
    profile.user.clear();
    hub.RegisteUser({}); // offline
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Registrations(), 1);

    Reachability::Override(true);
    desk->Fault("register", {.body = "{}"});
    // This goes out although the clock has not moved since the two refused calls, so a refused
    // call does not start the three minutes again.
    hub.RegisteUser([&] { ++callbacks; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Registrations(), 2);
    // A reply without an account neither runs the callback nor touches the profile.
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(profile.user.empty());
    hub.RegisteUser({}); // a failed reply closes the gate too
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Registrations(), 2);
}

TEST_F(InternetManagerTest, ALateRegistrationLeavesAnAccountSetMeanwhile) {
    InternetManager& hub = MakeHub();
    Frame();
    desk->Fault("register", {.body = R"({"status":1,"user":"late","pass":"p"})", .delaySeconds = 0.2});
    bool called = false;
    hub.RegisteUser([&] { called = true; });
    // Set while the delayed reply is still on its way, as a restore would do. The reply must then
    // be discarded whole: writing just one of its two values would pair a user with a foreign
    // password.
    Profile::instance().user = "restored";
    Profile::instance().pass = "restored-pass";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Registrations(), 1);
    EXPECT_EQ(Profile::instance().user, "restored");
    EXPECT_EQ(Profile::instance().pass, "restored-pass");
    EXPECT_FALSE(called);
}

TEST_F(InternetManagerTest, TheServicesTransportHandsOnTheReplyTextAndEmptyTextForAFailure) {
    InternetManager& hub = MakeHub();
    Frame();
    std::vector<std::string> replies;
    hub.WebRequest({{"op", "message"}, {"subject", "s"}, {"message", "m"}},
                   [&](const std::string& text) { replies.push_back(text); });
    ASSERT_TRUE(Settle());
    desk->Fault("message", {.shape = TestPeer::Shape::Stall});
    hub.WebRequest({{"op", "message"}}, [&](const std::string& text) { replies.push_back(text); });
    // libcurl measures the idle time over a window of a few seconds.
    ASSERT_TRUE(Settle(15));
    // Both callbacks have run, the second with an empty text, so a caller waiting for an answer is
    // released after a failure too.
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_THAT(replies[0], HasSubstr("\"status\":\"ok\""));
    EXPECT_EQ(replies[1], "");
    EXPECT_EQ(peer->Requests()[0].path, "/misc/tovrik/action");
    // The stalled request does not count as a message on the desk.
    ASSERT_EQ(desk->Messages().size(), 1u);
}

TEST_F(InternetManagerTest, TheNeighbourEntriesReachTheHubAndSharingCopiesTheText) {
    ASSERT_TRUE(LocalizationContent::Load());
    LocalizationTable::SetCurrentLanguage("en");
    MakeHub();
    Frame();
    Neighbours::InternetManagerShareAppInAdroid();
    // The key must not appear in the copied text, which shows that a translation was found for it.
    EXPECT_THAT(Clipboard::LastText(), Not(HasSubstr("MAIN_SHARE")));
    EXPECT_FALSE(Clipboard::LastText().empty());
    Neighbours::InternetManagerRegisteUser({});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Registrations(), 1);
    // The table is shared by the whole process, so the texts are removed before another test runs.
    LocalizationTable::Clear();
}

} // namespace
} // namespace tg::test
