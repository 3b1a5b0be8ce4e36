#pragma once

#include "OnlineFixture.h"
#include "online/hub/InternetManager.h"
#include "shell/services/FirebaseAnalyticsSDK.h"
#include "shell/services/FirebaseAppSDK.h"
#include "shell/services/FirebaseFirebaseInstallationsSDK.h"
#include "shell/services/FirebaseRemoteConfigSDK.h"

namespace tg::test {

// The online fixture with room for the services hub, wired to stand-in
// services of its own; a test's SetUp adds the hub where its order needs it.
class HubFixture : public OnlineFixture {
protected:
    void AddHub() {
        hub = &InternetManager::AddTo(scene());
        hub->app = &app;
        hub->analytics = &analytics;
        hub->remoteConfig = &config;
        hub->installations = &installations;
    }

    UniversalAnalytics::FirebaseAppSDK app;
    UniversalAnalytics::FirebaseAnalyticsSDK analytics;
    UniversalAnalytics::FirebaseRemoteConfigSDK config;
    UniversalAnalytics::FirebaseFirebaseInstallationsSDK installations;
    InternetManager* hub = nullptr;
};

} // namespace tg::test
