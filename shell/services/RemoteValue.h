#pragma once

#include "shell/services/ConfigValue.h"
#include "shell/services/IFirebaseApp.h"
#include "shell/services/IFirebaseRemoteConfig.h"

#include <string_view>

namespace tg {

// The remote value a reader uses: the service's current one once the service
// is ready, else the key's built-in value. Readers that keep their last reading
// test readiness themselves.
class RemoteValue {
public:
    // Through the Universal... accessors.
    static UniversalAnalytics::ConfigValue Read(std::string_view key);
    static UniversalAnalytics::ConfigValue Read(std::string_view key, const UniversalAnalytics::IFirebaseApp& app,
                                                const UniversalAnalytics::IFirebaseRemoteConfig& config);
};

} // namespace tg
