#include "shell/services/UniversalFirebaseInstallations.h"

#include "shell/services/FirebaseFirebaseInstallationsSDK.h"

namespace tg::UniversalAnalytics {

IFirebaseInstallations& UniversalFirebaseInstallations::instance() {
    if (!_instance) _instance = new FirebaseFirebaseInstallationsSDK;
    return *_instance;
}

} // namespace tg::UniversalAnalytics
