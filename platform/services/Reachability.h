#pragma once

#include <optional>

namespace tg {

// Whether the device can reach the internet, as a phone reports it: a network
// interface other than loopback is up and has an address. No host is asked.
class Reachability {
public:
    enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

    static NetworkReachability internetReachability();
    // Fixes the answer (tests); nothing returns to asking the system. Unless set,
    // TANGOCHO_OFFLINE=1 in the environment reports no reachability.
    static void Override(std::optional<bool> reachable);

private:
    static inline std::optional<bool> override_;
};

} // namespace tg
