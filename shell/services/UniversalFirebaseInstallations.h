#pragma once

#include "shell/services/FirebaseFirebaseInstallationsSDK.h"
#include "shell/services/UniversalService.h"

namespace tg::UniversalAnalytics {

class UniversalFirebaseInstallations
    : public UniversalService<IFirebaseInstallations, FirebaseFirebaseInstallationsSDK> {};

} // namespace tg::UniversalAnalytics
