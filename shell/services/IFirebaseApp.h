#pragma once

#include <functional>

namespace tg::UniversalAnalytics {

class IFirebaseApp {
public:
    virtual ~IFirebaseApp() = default;
    // False until the dependency check has succeeded, then true for the run.
    virtual bool isReady() const = 0;
    // complete (may be empty) runs on the main thread only when the check succeeds.
    virtual void CheckAndFixDependenciesAsync(std::function<void()> complete) = 0;
};

} // namespace tg::UniversalAnalytics
