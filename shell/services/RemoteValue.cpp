#include "shell/services/RemoteValue.h"

#include "shell/services/RemoteConfigDefaults.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"

namespace tg {

UniversalAnalytics::ConfigValue RemoteValue::Read(std::string_view key) {
    return Read(key, UniversalAnalytics::UniversalFirebaseApp::instance(),
                UniversalAnalytics::UniversalFirebaseRemoteConfig::instance());
}

UniversalAnalytics::ConfigValue RemoteValue::Read(std::string_view key, const UniversalAnalytics::IFirebaseApp& app,
                                                  const UniversalAnalytics::IFirebaseRemoteConfig& config) {
    return app.isReady() ? config.GetValue(key) : RemoteConfigDefaults::BuiltIn(key);
}

} // namespace tg
