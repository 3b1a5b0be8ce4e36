#pragma once

#include <cstdint>
#include <string>

namespace tg {

// The arithmetic of a finished run: grade, time, experience points and coins.
class LessonScore {
public:
    // F(n) of the 64-bit Fibonacci table F(0)..F(80); outside it the nearer end.
    static std::int64_t GetFib(int n);
    // numerator / total x 100 in single precision, rounded half to even; 0
    // for a run without words.
    static int Percent(int numerator, int total);
    // The run's seconds without its pauses, never below 0.
    static int Seconds(float totalTime, float totalTimeWhilePaused);
    // The result's "mm:ss": minutes and seconds of the hour, so that an hour
    // or more wraps.
    static std::string ClockText(std::int64_t seconds);
    // The grade dots (0 to 3) of a percentage, in single precision.
    static int GradeDots(int percent);
    // Up to F(level) x factor, full after 30 minutes since the last
    // completion (or when the clock went back), 0 right after it.
    static std::int64_t ExpPoints(int level, std::int64_t now, std::int64_t lastTimestamp, int factor);
    static int Coins(int minReward, int maxReward, int penaltyPerRepeat, int count);
};

} // namespace tg
