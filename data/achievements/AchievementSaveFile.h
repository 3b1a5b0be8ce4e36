#pragma once

#include "data/SaveFileSingleton.h"
#include "data/achievements/AchievementRecords.h"

#include <vector>

namespace tg::AchievementSystem {

// "achivement.crypt": the misc record, the counters and the achievement flags.
struct AchievementSaveFile : SaveFileSingleton<AchievementSaveFile> {
    static constexpr const char* TypeName = "AchievementSaveFile";
    static constexpr const char* FileName = "achivement.crypt";

    // The learning-time stamp reads 0 unless the text holds one, so that a
    // text without it leaves the live one.
    MiscRecord miscRecord = {MiscRecord::NoLesson, 0, 0};
    std::vector<StepRecordMin> stepRecordMinList;
    std::vector<AchievementMin> achievementMinList;

    template <class V>
    void Fields(V& v) {
        v("miscRecord", miscRecord);
        v("stepRecordMinList", stepRecordMinList);
        v("achievementMinList", achievementMinList);
    }
};

} // namespace tg::AchievementSystem
