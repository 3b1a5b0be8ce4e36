#include "platform/services/ServiceHost.h"

#include "platform/services/MainThreadQueue.h"

#include <cstdlib>
#include <string_view>

namespace tg {
namespace {
ServiceHost*& Current() {
    static ServiceHost* host = nullptr;
    return host;
}
} // namespace

ServiceHost& ServiceHost::Get() {
    // Never destroyed at exit: late reporters and completions still reach it.
    if (!Current()) Current() = new ServiceHost;
    return *Current();
}

void ServiceHost::Reset() {
    delete Current();
    Current() = new ServiceHost;
}

bool ServiceHost::Available() const {
    if (available_) return *available_;
    const char* setting = std::getenv("TANGOCHO_SERVICES");
    return !setting || std::string_view(setting) != "unavailable";
}

void ServiceHost::CheckDependencies(std::function<void(DependencyStatus)> done) {
    MainThreadQueue::Get().Post([this, done = std::move(done)] {
        const DependencyStatus status = Available() ? DependencyStatus::Available : DependencyStatus::Unavailable;
        if (status == DependencyStatus::Available && !started_) {
            started_ = true;
            crashReport_.Start();
        }
        if (done) done(status);
    });
}

} // namespace tg
