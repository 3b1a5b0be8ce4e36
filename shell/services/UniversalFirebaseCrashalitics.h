#pragma once

#include "shell/services/FirebaseCrashaliticsSDK.h"
#include "shell/services/UniversalService.h"

namespace tg::UniversalAnalytics {

class UniversalFirebaseCrashalitics : public UniversalService<IFirebaseCrashalitics, FirebaseCrashaliticsSDK> {};

} // namespace tg::UniversalAnalytics
