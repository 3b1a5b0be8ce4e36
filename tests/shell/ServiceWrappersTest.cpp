#include "ShellFixture.h"

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "shell/services/FirebaseAnalyticsSDK.h"
#include "shell/services/FirebaseAppSDK.h"
#include "shell/services/FirebaseCrashaliticsSDK.h"
#include "shell/services/FirebaseFirebaseInstallationsSDK.h"
#include "shell/services/FirebaseRemoteConfigSDK.h"
#include "shell/services/RemoteConfigDefaults.h"
#include "shell/services/RemoteValue.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseCrashalitics.h"
#include "shell/services/UniversalFirebaseInstallations.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"
#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>

#include <regex>
#include <stdexcept>
#include <thread>

using namespace tg;
using namespace tg::test;
using namespace tg::UniversalAnalytics;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Fresh wrappers for each test; the Universal... ones live for the process.
class ServiceWrappersTest : public ShellFixture {
protected:
    // Records a continuation and whether it ran on the main thread.
    std::function<void()> Step(std::string name) {
        return [this, name = std::move(name)] {
            steps.push_back(name);
            offMainThread |= std::this_thread::get_id() != mainThread;
        };
    }
    void StartService() {
        app.CheckAndFixDependenciesAsync({});
        Frame();
        ASSERT_TRUE(app.isReady());
    }

    FirebaseAppSDK app;
    FirebaseAnalyticsSDK analytics;
    FirebaseCrashaliticsSDK crash;
    FirebaseFirebaseInstallationsSDK installations;
    FirebaseRemoteConfigSDK config;
    std::vector<std::string> steps;
    bool offMainThread = false;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(ServiceWrappersTest, StartUpRunsEachContinuationOnALaterFrameOnTheMainThread) {
    WriteData("remote_config.json", R"({"energy_speed": 600, "experiment_id": "b"})");
    app.CheckAndFixDependenciesAsync([&] {
        Step("ready")();
        analytics.SetAnalyticsCollectionEnabled(true);
        analytics.SetSessionTimeoutDuration(30min);
        config.SetDefaultsAsync(RemoteConfigDefaults::Table(), {});
        config.FetchAsync(1h, [&] {
            Step("fetched")();
            config.ActivateAsync([&](bool activated) { Step(activated ? "activated" : "unchanged")(); });
        });
    });
    EXPECT_FALSE(app.isReady());
    EXPECT_EQ(RemoteValue::Read("energy_speed", app, config).LongValue(), 300);

    Frame();
    EXPECT_THAT(steps, ElementsAre("ready"));
    EXPECT_TRUE(app.isReady());
    EXPECT_EQ(config.GetValue("energy_speed").LongValue(), 300); // defaults hold at once
    EXPECT_FALSE(config.IsFetchComplete());

    Frame();
    EXPECT_THAT(steps, ElementsAre("ready", "fetched"));
    EXPECT_TRUE(config.IsFetchComplete());
    EXPECT_FALSE(config.IsActivateComplete());
    EXPECT_EQ(config.GetValue("energy_speed").LongValue(), 300);

    Frame();
    EXPECT_THAT(steps, ElementsAre("ready", "fetched", "activated"));
    EXPECT_TRUE(config.IsActivateComplete());
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(RemoteValue::Read("energy_speed", app, config).LongValue(), 600);
    EXPECT_EQ(RemoteValue::Read("experiment_id", app, config).StringValue(), "b");
    EXPECT_EQ(RemoteValue::Read("review_steps", app, config).StringValue(), "10 60 360 1440 4320 10080");
    EXPECT_EQ(config.GetValue("unknown").StringValue(), "");
}

TEST_F(ServiceWrappersTest, WhileTheServiceIsUnavailableNothingIsWrittenAndReadersUseBuiltInValues) {
    host().SetAvailable(false);
    WriteData("remote_config.json", R"({"energy_speed": 600, "answers_same_pos": true})");
    LogCapture log(LogLevel::Warning);
    app.CheckAndFixDependenciesAsync(Step("ready"));
    Frames(3);
    EXPECT_FALSE(app.isReady());
    EXPECT_THAT(log.lines, ElementsAre("FirebaseAppSDK:CheckAndFixDependenciesAsync() - Dependencies status: Unavailable"));

    analytics.LogEvent("user_active", {Parameter("sec", 10)});
    analytics.SetUserProperty("energy", "300");
    crash.SetCustomKey("CurrentScene", "Main");
    crash.LogException(std::make_exception_ptr(std::runtime_error("boom")));
    config.SetDefaultsAsync(RemoteConfigDefaults::Table(), Step("defaults"));
    config.FetchAsync(0ms, Step("fetched"));
    config.ActivateAsync([&](bool) { Step("activated")(); });
    installations.GetTokenAsync(false, [&](const std::string&) { Step("token")(); });
    Frames(3);

    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(config.IsFetchComplete());
    EXPECT_FALSE(config.IsActivateComplete());
    EXPECT_FALSE(DataExists("analytics.jsonl"));
    EXPECT_FALSE(DataExists("crash_reports.jsonl"));
    EXPECT_EQ(RemoteValue::Read("energy_speed", app, config).LongValue(), 300);
    EXPECT_FALSE(RemoteValue::Read("answers_same_pos", app, config).BooleanValue());
    EXPECT_DOUBLE_EQ(RemoteValue::Read("energy_price", app, config).DoubleValue(), 0.17);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ServiceWrappersTest, AFailedFetchCallsNothingAndLaterFetchesLeaveTheFlagsSet) {
    StartService();
    config.SetDefaultsAsync(RemoteConfigDefaults::Table(), Step("defaults"));
    WriteData("remote_config.json", R"({"energy_speed": 6)");
    LogCapture log(LogLevel::Warning);
    config.FetchAsync(0ms, Step("fetched"));
    Frames(2);
    EXPECT_THAT(steps, ElementsAre("defaults"));
    EXPECT_FALSE(config.IsFetchComplete());
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("RemoteConfigService:Fetch()")));
    EXPECT_EQ(config.GetValue("energy_speed").LongValue(), 300);

    WriteData("remote_config.json", R"({"energy_speed": 600})");
    config.FetchAsync(0ms, Step("fetched"));
    Frame();
    config.ActivateAsync([&](bool activated) { Step(activated ? "activated" : "unchanged")(); });
    Frame();
    WriteData("remote_config.json", "not json");
    config.FetchAsync(0ms, Step("fetched again"));
    Frame();
    EXPECT_THAT(steps, ElementsAre("defaults", "fetched", "activated"));
    EXPECT_TRUE(config.IsFetchComplete());
    EXPECT_TRUE(config.IsActivateComplete());
    EXPECT_EQ(config.GetValue("energy_speed").LongValue(), 600);
}

TEST_F(ServiceWrappersTest, FetchSettingsReachTheServiceOnSuccess) {
    config.SetConfigSettingsAsync({1500, 2500}, Step("before start"));
    Frame();
    StartService();
    config.SetConfigSettingsAsync({1500, 2500}, Step("settings"));
    Frame();
    EXPECT_THAT(steps, ElementsAre("settings"));
    EXPECT_EQ(host().RemoteConfig().Settings().fetchTimeoutMilliseconds, 1500u);
    EXPECT_EQ(host().RemoteConfig().Settings().minimumFetchIntervalMilliseconds, 2500u);
}

TEST_F(ServiceWrappersTest, AnalyticsEventsCarryTextParametersInOrder) {
    StartService();
    analytics.LogEvent("lesson_complete", {Parameter("skill", "Learn"), Parameter("coins", INT64_MIN), Parameter("a", 7)});
    analytics.LogEvent("android_sdk_33", {});
    analytics.SetAllowAdPersonalizationSignals(false);
    analytics.SetUserProperty("experiment_id", "b");
    analytics.SetUserId("u1");

    using V = Json::Value;
    EXPECT_THAT(Records("analytics.jsonl"),
                ElementsAre(V{{"kind", "event"},
                              {"name", "lesson_complete"},
                              {"parameters", {{"skill", "Learn"}, {"coins", "-9223372036854775808"}, {"a", "7"}}}},
                            V{{"kind", "event"}, {"name", "android_sdk_33"}, {"parameters", V::object()}},
                            V{{"kind", "user_property"}, {"name", "allow_personalized_ads"}, {"value", "false"}},
                            V{{"kind", "user_property"}, {"name", "experiment_id"}, {"value", "b"}},
                            V{{"kind", "user_id"}, {"value", "u1"}}));
}

TEST_F(ServiceWrappersTest, ExceptionsTheEngineCatchesAndLoggedOnesAreReported) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    StartService();
    crash.SetCustomKey("CurrentScene", "Main");
    SceneObject::CreateRoot(scene(), "T").AddComponent<Thrower>();
    Frame();
    crash.LogException(std::make_exception_ptr(std::logic_error("caught")));

    const auto records = Records("crash_reports.jsonl");
    ASSERT_EQ(records.size(), 3u);
    using V = Json::Value;
    EXPECT_EQ(records[1], (V{{"kind", "non_fatal"}, {"where", "T (Thrower):Update()"}, {"what", "boom"},
                             {"user_id", ""}, {"keys", {{"CurrentScene", "Main"}}}}));
    EXPECT_EQ(records[2]["where"], "FirebaseCrashaliticsSDK:LogException()");
    EXPECT_EQ(records[2]["what"], "caught");
}

TEST_F(ServiceWrappersTest, TheInstallationTokenComesOnALaterFrameAndStays) {
    StartService();
    std::vector<std::string> tokens;
    installations.GetTokenAsync(false, [&](const std::string& token) { tokens.push_back(token); });
    EXPECT_TRUE(tokens.empty());
    Frame();
    installations.GetTokenAsync(true, [&](const std::string& token) { tokens.push_back(token); });
    Frame();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_TRUE(std::regex_match(tokens[0], std::regex("[0-9a-f]{32}"))) << tokens[0];
    EXPECT_EQ(tokens[1], tokens[0]);
}

TEST(UniversalAccessorsTest, EachMakesItsImplementationOnceAndKeepsIt) {
    EXPECT_EQ(&UniversalFirebaseApp::instance(), &UniversalFirebaseApp::instance());
    EXPECT_EQ(&UniversalFirebaseAnalytics::instance(), &UniversalFirebaseAnalytics::instance());
    EXPECT_EQ(&UniversalFirebaseCrashalitics::instance(), &UniversalFirebaseCrashalitics::instance());
    EXPECT_EQ(&UniversalFirebaseInstallations::instance(), &UniversalFirebaseInstallations::instance());
    EXPECT_EQ(&UniversalFirebaseRemoteConfig::instance(), &UniversalFirebaseRemoteConfig::instance());
    EXPECT_TRUE(dynamic_cast<FirebaseAppSDK*>(&UniversalFirebaseApp::instance()));
    EXPECT_TRUE(dynamic_cast<FirebaseRemoteConfigSDK*>(&UniversalFirebaseRemoteConfig::instance()));
}
