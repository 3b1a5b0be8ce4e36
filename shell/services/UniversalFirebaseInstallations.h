#pragma once

#include "shell/services/IFirebaseInstallations.h"

namespace tg::UniversalAnalytics {

class UniversalFirebaseInstallations {
public:
    // Made on first use; lives until the process ends.
    static IFirebaseInstallations& instance();

private:
    static inline IFirebaseInstallations* _instance = nullptr;
};

} // namespace tg::UniversalAnalytics
