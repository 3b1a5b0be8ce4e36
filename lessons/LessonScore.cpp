/*
 * Turns the raw counts and times of a run into the numbers that are shown, stored and paid. The
 * functions keep no state and share only a constant table, so they can be called in any order.
 */
#include "lessons/LessonScore.h"

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tg {
namespace {

// Filled at compile time. F(80) is about 2.3e16, so the 64-bit product in ExpPoints has room for a
// factor of up to 393.
constexpr std::array<std::int64_t, 81> Fibonacci = [] {
    std::array<std::int64_t, 81> table{0, 1};
    for (std::size_t n = 2; n < table.size(); ++n) table[n] = table[n - 1] + table[n - 2];
    return table;
}();

constexpr float FullMinutes = 30;

} // namespace

std::int64_t LessonScore::GetFib(int n) { return Fibonacci[std::clamp(n, 0, 80)]; }

int LessonScore::Percent(int numerator, int total) {
    if (total == 0) return 0;
    const float share = static_cast<float>(numerator) / static_cast<float>(total) * 100.0f;
    return static_cast<int>(Rounding::RoundHalfEven(share));
}

int LessonScore::Seconds(float totalTime, float totalTimeWhilePaused) {
    return std::max(0, static_cast<int>(std::ceil(totalTime - totalTimeWhilePaused)));
}

std::string LessonScore::ClockText(std::int64_t seconds) {
    const std::int64_t inHour = seconds % 3600;
    return Format::Str("{0}:{1}", Format::Number(inHour / 60, "00"), Format::Number(inHour % 60, "00"));
}

// Rounds down: 66 percent gives 1.98 and so one dot, 67 gives two, and only 100 gives three.
int LessonScore::GradeDots(int percent) {
    return static_cast<int>(std::floor(static_cast<float>(percent) / 100.0f * 3.0f));
}

// The share grows slowly at first and faster later. Level 10 with factor 2 allows 110 points;
// after 15 minutes the share is 1 - cos(45 degrees) = 0.293, and 32.2 is rounded up to 33.
std::int64_t LessonScore::ExpPoints(int level, std::int64_t now, std::int64_t lastTimestamp, int factor) {
    const std::int64_t elapsed = now - lastTimestamp;
    const float minutes = elapsed < 0 ? FullMinutes : std::min(FullMinutes, static_cast<float>(elapsed) / 60.0f);
    const float full = static_cast<float>(GetFib(level) * factor);
    const float eased = 1.0f - std::cos(minutes / FullMinutes * 3.1415927f * 0.5f);
    return static_cast<std::int64_t>(std::ceil(eased * full));
}

// The penalty eats only the part above minReward: 5 to 20 coins with a penalty of 3 give 14 at
// count 2, and 5 from count 5 on.
int LessonScore::Coins(int minReward, int maxReward, int penaltyPerRepeat, int count) {
    return minReward + std::max(0, maxReward - minReward - penaltyPerRepeat * count);
}

} // namespace tg
