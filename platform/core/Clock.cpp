#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace tg {

std::int64_t IClock::UnixSeconds() const { return ticks::ToUnixSeconds(UtcTicks()); }

namespace ticks {
namespace {
// Days from 0001-01-01 to the given civil date (H. Hinnant's algorithm, shifted).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162; // 1970 -> 0001
}
} // namespace

std::int64_t FromDate(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * PerDay + hour * PerHour + minute * PerMinute + second * PerSecond;
}

DateParts ToDate(std::int64_t t) {
    std::int64_t days = t / PerDay;
    std::int64_t rest = t % PerDay;
    if (rest < 0) {
        rest += PerDay;
        --days;
    }
    const std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    DateParts parts{};
    parts.year = static_cast<int>(y);
    parts.month = static_cast<int>(m);
    parts.day = static_cast<int>(d);
    parts.hour = static_cast<int>(rest / PerHour);
    parts.minute = static_cast<int>(rest % PerHour / PerMinute);
    parts.second = static_cast<int>(rest % PerMinute / PerSecond);
    parts.millisecond = static_cast<int>(rest % PerSecond / PerMillisecond);
    parts.dayOfWeek = static_cast<int>((days % 7 + 7 + 1) % 7); // 0001-01-01 was a Monday
    return parts;
}
} // namespace ticks

std::int64_t SystemClock::UtcTicks() const {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return ticks::UnixEpoch + since / 100;
}

std::int64_t SystemClock::LocalOffsetTicks() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * ticks::PerSecond;
}

std::int64_t SystemClock::LocalOffsetTicksAt(std::int64_t localTicks) const {
    const ticks::DateParts date = ticks::ToDate(localTicks);
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = date.hour;
    local.tm_min = date.minute;
    local.tm_sec = date.second;
    local.tm_isdst = -1; // the zone's rules decide
    const std::time_t at = mktime(&local);
    if (at == static_cast<std::time_t>(-1)) return LocalOffsetTicks();
    return static_cast<std::int64_t>(local.tm_gmtoff) * ticks::PerSecond;
}

namespace {
std::shared_ptr<IClock>& Current() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}
} // namespace

IClock& Clock::Get() { return *Current(); }

void Clock::Set(std::shared_ptr<IClock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

} // namespace tg
