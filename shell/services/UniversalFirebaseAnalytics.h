#pragma once

#include "shell/services/IFirebaseAnalytics.h"

namespace tg::UniversalAnalytics {

class UniversalFirebaseAnalytics {
public:
    // Made on first use; lives until the process ends.
    static IFirebaseAnalytics& instance();

private:
    static inline IFirebaseAnalytics* _instance = nullptr;
};

} // namespace tg::UniversalAnalytics
