#include "ServicesFixture.h"

#include <gmock/gmock.h>

using namespace tg;
using namespace tg::test;
using ::testing::ElementsAre;

using AnalyticsServiceTest = ServicesFixture;

TEST_F(AnalyticsServiceTest, WritesNothingBeforeTheServiceStarts) {
    AnalyticsService& analytics = host().Analytics();
    const EventParameter parameters[] = {{"sec", "10"}};
    analytics.LogEvent("user_active", parameters);
    analytics.SetUserProperty("energy", "300");
    analytics.SetUserId("u1");
    analytics.SetCollectionEnabled(true);
    EXPECT_FALSE(DataExists(AnalyticsService::FileName));
}

TEST_F(AnalyticsServiceTest, RecordsEventsUserDataAndSettingsAsJsonLines) {
    Start();
    AnalyticsService& analytics = host().Analytics();
    const EventParameter parameters[] = {{"To", "LevelMap"}, {"From", "Main"}};
    analytics.LogEvent("load_scene", parameters);
    analytics.LogEvent("android_sdk_33", {});
    analytics.SetUserProperty("experiment_id", "b");
    analytics.SetUserId("u1");
    analytics.SetSessionTimeout(std::chrono::minutes(30));
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("dropped", {});
    analytics.SetUserProperty("dropped", "x");

    using V = Json::Value;
    EXPECT_THAT(Records(AnalyticsService::FileName),
                ElementsAre(V{{"kind", "event"}, {"name", "load_scene"}, {"parameters", {{"To", "LevelMap"}, {"From", "Main"}}}},
                            V{{"kind", "event"}, {"name", "android_sdk_33"}, {"parameters", V::object()}},
                            V{{"kind", "user_property"}, {"name", "experiment_id"}, {"value", "b"}},
                            V{{"kind", "user_id"}, {"value", "u1"}},
                            V{{"kind", "session_timeout"}, {"seconds", 1800.0}},
                            V{{"kind", "collection"}, {"enabled", false}}));
}
