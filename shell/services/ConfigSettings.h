#pragma once

#include <cstdint>

namespace tg::UniversalAnalytics {

struct ConfigSettings {
    std::uint64_t FetchTimeoutInMilliseconds = 0;
    std::uint64_t MinimumFetchInternalInMilliseconds = 0;
};

} // namespace tg::UniversalAnalytics
