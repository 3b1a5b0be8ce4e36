#pragma once

#include <cstdint>
#include <memory>

namespace tg {

// Date-times as ticks: 100 ns intervals since 0001-01-01 00:00. Local ticks count
// on the device's local clock, UTC ticks on UTC. Unix seconds are whole UTC
// seconds since 1970-01-01, the fraction cut off, always in 64 bits.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::int64_t UtcTicks() const = 0;
    // Offset of local time from UTC at this moment, in ticks.
    virtual std::int64_t LocalOffsetTicks() const = 0;
    // The offset in force at a local date-time, which differs from today's
    // across a daylight-saving change. A time the change skips or repeats
    // takes one of the offsets around it.
    virtual std::int64_t LocalOffsetTicksAt(std::int64_t /*localTicks*/) const { return LocalOffsetTicks(); }

    std::int64_t LocalTicks() const { return UtcTicks() + LocalOffsetTicks(); }
    std::int64_t UnixSeconds() const;
};

namespace ticks {
inline constexpr std::int64_t PerSecond = 10'000'000;
inline constexpr std::int64_t PerMillisecond = 10'000;
inline constexpr std::int64_t PerMinute = 60 * PerSecond;
inline constexpr std::int64_t PerHour = 60 * PerMinute;
inline constexpr std::int64_t PerDay = 24 * PerHour;
// Ticks of 1970-01-01 00:00.
inline constexpr std::int64_t UnixEpoch = 621'355'968'000'000'000;

// To the nearest tick: cutting the fraction would make 0.41 s 4'099'999 ticks
// and leave sixty frames of 1/60 s short of a second.
constexpr std::int64_t FromSeconds(double seconds) {
    const double t = seconds * static_cast<double>(PerSecond);
    return static_cast<std::int64_t>(t < 0 ? t - 0.5 : t + 0.5);
}
constexpr double ToSeconds(std::int64_t t) { return static_cast<double>(t) / PerSecond; }
constexpr std::int64_t FromUnixSeconds(std::int64_t s) { return UnixEpoch + s * PerSecond; }
// Whole seconds since 1970, the fraction cut off toward the past.
constexpr std::int64_t ToUnixSeconds(std::int64_t t) {
    const std::int64_t d = t - UnixEpoch;
    return d >= 0 ? d / PerSecond : -((-d + PerSecond - 1) / PerSecond);
}
// Ticks of a calendar date and time (proleptic Gregorian).
std::int64_t FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

struct DateParts {
    int year, month, day, hour, minute, second, millisecond;
    int dayOfWeek; // 0 Sunday .. 6 Saturday
};
DateParts ToDate(std::int64_t t);
} // namespace ticks

// The operating system's clock and time zone.
class SystemClock final : public IClock {
public:
    std::int64_t UtcTicks() const override;
    std::int64_t LocalOffsetTicks() const override;
    std::int64_t LocalOffsetTicksAt(std::int64_t localTicks) const override;
};

// A clock that moves only when told: advanced by the fixed frame step in tests and
// headless runs, and jumped to imitate a changed device clock.
class FakeClock final : public IClock {
public:
    explicit FakeClock(std::int64_t utcTicks = ticks::FromDate(2026, 1, 1, 9), std::int64_t localOffset = 0)
        : utc_(utcTicks), offset_(localOffset) {}

    std::int64_t UtcTicks() const override { return utc_; }
    std::int64_t LocalOffsetTicks() const override { return offset_; }

    void Advance(std::int64_t t) { utc_ += t; }
    void AdvanceSeconds(double seconds) { utc_ += ticks::FromSeconds(seconds); }
    void SetUtcTicks(std::int64_t t) { utc_ = t; }
    void SetLocalOffset(std::int64_t t) { offset_ = t; }

private:
    std::int64_t utc_;
    std::int64_t offset_;
};

// The one clock of the program. Defaults to the system clock.
class Clock {
public:
    static IClock& Get();
    // Installs a clock (tests, headless runs); null restores the system clock.
    static void Set(std::shared_ptr<IClock> clock);

    static std::int64_t LocalTicks() { return Get().LocalTicks(); }
    static std::int64_t UtcTicks() { return Get().UtcTicks(); }
    static std::int64_t UnixSeconds() { return Get().UnixSeconds(); }
    // Unix seconds of a local date-time.
    static std::int64_t LocalToUnixSeconds(std::int64_t localTicks) {
        return ticks::ToUnixSeconds(localTicks - Get().LocalOffsetTicksAt(localTicks));
    }
};

} // namespace tg
