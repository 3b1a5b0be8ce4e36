#include "platform/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdlib>
#include <string_view>

namespace tg {
namespace {

bool InterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
             !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

} // namespace

Reachability::NetworkReachability Reachability::internetReachability() {
    bool reachable;
    if (override_) {
        reachable = *override_;
    } else {
        const char* offline = std::getenv("TANGOCHO_OFFLINE");
        reachable = !(offline && std::string_view(offline) == "1") && InterfaceUp();
    }
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::Override(std::optional<bool> reachable) { override_ = reachable; }

} // namespace tg
