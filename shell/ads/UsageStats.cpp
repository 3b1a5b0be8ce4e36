/*
 * Keeps a record of app use: active time, sessions, days and watched videos. Each logged
 * interaction is measured against the stored date of the previous one, then replaces it. Dates are
 * held as text, and one that cannot be parsed reads as 0, meaning unknown.
 */
#include "shell/ads/UsageStats.h"

#include "platform/core/Clock.h"
#include "platform/core/Format.h"

namespace tg::AdSystem {
namespace {

std::int64_t Parse(const std::string& text) {
    std::int64_t t = 0;
    return Format::ParseDate(text, UsageStats::DateFormat, t) ? t : 0;
}

} // namespace

UsageStats::UsageStats()
    : _firstOpenDate(Format::Date(Clock::LocalTicks(), DateFormat)), _lastInteractionDate(_firstOpenDate) {}

UsageStats UsageStats::Absent() { return UsageStats(NoDates{}); }

std::int64_t UsageStats::firstOpenDate() const { return Parse(_firstOpenDate); }
std::int64_t UsageStats::lastInteractionDate() const { return Parse(_lastInteractionDate); }

void UsageStats::LogSession() {
    const std::int64_t now = Clock::LocalTicks();
    const std::int64_t last = lastInteractionDate();
    const bool known = last != 0;
    // An unknown date counts as a full session gap, so it opens a new session.
    const double gap = known ? ticks::ToSeconds(now - last) : SessionGapSeconds;
    // A clock set back gives a negative gap, which adds no time.
    if (gap >= 0 && gap < ActiveGapSeconds) {
        _activeSec += static_cast<float>(gap);
        _secSinceLastAd += static_cast<float>(gap);
    }
    if (gap >= SessionGapSeconds) ++_sessionCount;
    // Whole day numbers are compared, so 23:59 and 00:01 fall on two days.
    if (!known || now / ticks::PerDay != last / ticks::PerDay) ++_dayCount;
    _lastInteractionDate = Format::Date(now, DateFormat);
}

void UsageStats::LogAdWatch(const std::string& unitId) {
    ++_adCount;
    _adWatched.push_back(unitId);
    _topicsCompleteSinceLastAd = 0;
    _gameCompleteSinceLastAd = 0;
    _secSinceLastAd = 0;
}

} // namespace tg::AdSystem
