#pragma once

#include "shell/services/IFirebaseCrashalitics.h"

namespace tg::UniversalAnalytics {

class UniversalFirebaseCrashalitics {
public:
    // Made on first use; lives until the process ends.
    static IFirebaseCrashalitics& instance();

private:
    static inline IFirebaseCrashalitics* _instance = nullptr;
};

} // namespace tg::UniversalAnalytics
