#pragma once

#include "shell/services/FirebaseAnalyticsSDK.h"
#include "shell/services/UniversalService.h"

namespace tg::UniversalAnalytics {

class UniversalFirebaseAnalytics : public UniversalService<IFirebaseAnalytics, FirebaseAnalyticsSDK> {};

} // namespace tg::UniversalAnalytics
