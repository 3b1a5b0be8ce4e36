#pragma once

#include "data/Profile.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tg {

// The achievement owner's record of the last lesson and practice.
struct ShellSeamMiscRecord {
    int lastLessonId = 0;
    std::int64_t lastPracticeTime = 0; // local ticks
};

// Stand-ins for the shell pieces the lesson screens use before those pieces
// exist: the top bar's coin payment, the achievement steps and their misc
// record, the advertising service's double-reward video and usage counters,
// and the level map's hand-off fields. Each is a replaceable function with a
// plain default: coins go straight to the profile, no video is ever ready.
struct ShellSeam {
    enum class StepType {
        RepeatLesson, LearnAtNight, LearnStreakDays, TotalCoinsCollected, TotalExpCollected, LessonComplete,
        LessonCompleteTime, HintUsed, LessonPerfect, LessonPerfectStick, LessonWrongAnswer, LessonCorrectAnswer,
        ExamCorrectAnswer, ExamWrongAnswer, LearnWordsMastered, ListenWordsMastered, WriteWordsMastered,
        LearnLessonsMastered, ListenLessonsMastered, WriteLessonsMastered, TotalLessonsMastered,
    };
    // The usage counters of the advertising statistics.
    enum class StatType { LessonCompleteTimes = 0, LearnTotalSeconds = 1 };
    using MiscRecord = ShellSeamMiscRecord;
    using Done = std::function<void()>;

    // Raises the learner's coins and saves, then runs `done` once the top bar's
    // pulse is over.
    static inline std::function<void(int amount, Done done)> addCoin = [](int amount, Done done) {
        Profile& profile = Profile::instance();
        profile.coin += amount;
        profile.Save();
        if (done) done();
    };
    static inline std::function<void(StepType step, std::int64_t amount)> updateStep = [](StepType, std::int64_t) {};
    static inline std::function<void(StepType step)> resetStep = [](StepType) {};
    static inline MiscRecord miscRecord;
    static inline std::function<void(StatType stat, int amount)> updateUsage = [](StatType, int) {};
    static inline std::function<void()> logTopicComplete = [] {};
    static inline std::function<bool()> isDoubleRewardReady = [] { return false; };
    // Runs onLoaded once a double-reward video has loaded.
    static inline std::function<void(Done onLoaded)> preloadDoubleReward = [](Done) {};
    static inline std::function<void(Done onReward, Done onFail)> showDoubleReward = [](Done, Done onFail) {
        if (onFail) onFail();
    };
    // The top bar's short number: "12.5K" and the like; plain below 10000.
    static inline std::function<std::string(std::int64_t)> formatNumber = [](std::int64_t n) { return std::to_string(n); };
    static inline Profile::SkillType levelMapSkill = Profile::SkillType::Learn;
    static inline int levelMapAutoStartLesson = 0;
};

} // namespace tg
