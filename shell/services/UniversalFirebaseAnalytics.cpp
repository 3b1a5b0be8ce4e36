#include "shell/services/UniversalFirebaseAnalytics.h"

#include "shell/services/FirebaseAnalyticsSDK.h"

namespace tg::UniversalAnalytics {

IFirebaseAnalytics& UniversalFirebaseAnalytics::instance() {
    if (!_instance) _instance = new FirebaseAnalyticsSDK;
    return *_instance;
}

} // namespace tg::UniversalAnalytics
