#include "shell/services/UniversalFirebaseApp.h"

#include "shell/services/FirebaseAppSDK.h"

namespace tg::UniversalAnalytics {

IFirebaseApp& UniversalFirebaseApp::instance() {
    if (!_instance) _instance = new FirebaseAppSDK;
    return *_instance;
}

} // namespace tg::UniversalAnalytics
