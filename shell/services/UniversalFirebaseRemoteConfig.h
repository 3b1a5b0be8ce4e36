#pragma once

#include "shell/services/IFirebaseRemoteConfig.h"

namespace tg::UniversalAnalytics {

class UniversalFirebaseRemoteConfig {
public:
    // Made on first use; lives until the process ends.
    static IFirebaseRemoteConfig& instance();

private:
    static inline IFirebaseRemoteConfig* _instance = nullptr;
};

} // namespace tg::UniversalAnalytics
