#include "shell/services/UniversalFirebaseCrashalitics.h"

#include "shell/services/FirebaseCrashaliticsSDK.h"

namespace tg::UniversalAnalytics {

IFirebaseCrashalitics& UniversalFirebaseCrashalitics::instance() {
    if (!_instance) _instance = new FirebaseCrashaliticsSDK;
    return *_instance;
}

} // namespace tg::UniversalAnalytics
