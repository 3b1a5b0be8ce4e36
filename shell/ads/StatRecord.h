#pragma once

#include "platform/core/JsonRecord.h"

namespace tg::AdSystem {

// What a usage counter counts, since the last earned video reward.
enum class eStatType { LessonCompleteTimes = 0, LearnTotalSeconds = 1, UseAppTotalSeconds = 2, AlphabetCompleteTimes = 3 };

// One usage counter, stored as {"statType", "_progress"}.
struct StatRecord {
    eStatType statType = eStatType::LessonCompleteTimes;
    int progress = 0;

    void UpdateProgress(int n = 1) { progress += n; }
    void ResetProgress() { progress = 0; }

    template <class V>
    void Fields(V& v) {
        v("statType", statType);
        v("_progress", progress);
    }
};

} // namespace tg::AdSystem

template <>
struct tg::JsonEnum<tg::AdSystem::eStatType> {
    static constexpr int min = 0, max = 3;
};
