#pragma once

#include <string_view>

namespace tg {

// How a request of the analytics and remote-configuration service ended. The
// local service never cancels, so a request either completes or faults.
enum class RequestStatus { Completed, Faulted };

// The result of the service's dependency check.
enum class DependencyStatus { Available, Unavailable };

constexpr std::string_view ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

} // namespace tg
