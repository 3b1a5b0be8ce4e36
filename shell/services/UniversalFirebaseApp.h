#pragma once

#include "shell/services/IFirebaseApp.h"

namespace tg::UniversalAnalytics {

class UniversalFirebaseApp {
public:
    // Made on first use; lives until the process ends.
    static IFirebaseApp& instance();

private:
    static inline IFirebaseApp* _instance = nullptr;
};

} // namespace tg::UniversalAnalytics
