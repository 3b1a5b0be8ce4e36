#pragma once

#include "shell/services/FirebaseAppSDK.h"
#include "shell/services/UniversalService.h"

namespace tg::UniversalAnalytics {

class UniversalFirebaseApp : public UniversalService<IFirebaseApp, FirebaseAppSDK> {};

} // namespace tg::UniversalAnalytics
