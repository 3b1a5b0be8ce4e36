#pragma once

#include "shell/services/FirebaseRemoteConfigSDK.h"
#include "shell/services/UniversalService.h"

namespace tg::UniversalAnalytics {

class UniversalFirebaseRemoteConfig : public UniversalService<IFirebaseRemoteConfig, FirebaseRemoteConfigSDK> {};

} // namespace tg::UniversalAnalytics
