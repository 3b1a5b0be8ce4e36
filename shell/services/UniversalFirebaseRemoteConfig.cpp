#include "shell/services/UniversalFirebaseRemoteConfig.h"

#include "shell/services/FirebaseRemoteConfigSDK.h"

namespace tg::UniversalAnalytics {

IFirebaseRemoteConfig& UniversalFirebaseRemoteConfig::instance() {
    if (!_instance) _instance = new FirebaseRemoteConfigSDK;
    return *_instance;
}

} // namespace tg::UniversalAnalytics
