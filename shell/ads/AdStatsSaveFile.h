#pragma once

#include "data/SaveFileSingleton.h"
#include "shell/ads/StatRecord.h"
#include "shell/ads/UsageStats.h"

#include <vector>

namespace tg::AdSystem {

// "adstats.crypt": the usage counters and the usage record.
struct AdStatsSaveFile : SaveFileSingleton<AdStatsSaveFile> {
    static constexpr const char* TypeName = "AdStatsSaveFile";
    static constexpr const char* FileName = "adstats.crypt";

    std::vector<StatRecord> statRecordList;
    // Absent unless the stored text holds one, so that a text without it
    // leaves the live record.
    UsageStats usageStats = UsageStats::Absent();

    template <class V>
    void Fields(V& v) {
        v("statRecordList", statRecordList);
        v("usageStats", usageStats);
    }
};

} // namespace tg::AdSystem
