#include "data/Profile.h"
#include "data/RemoteValues.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tg {
namespace {

// 9999-12-31 23:59:59.9999999, the last date-time that ticks can name.
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

// A stored date comes from a file: held inside the calendar, differences with
// the clock cannot overflow.
std::int64_t CalendarTicks(std::int64_t t) { return std::clamp<std::int64_t>(t, 0, MaxTicks); }

// Saturates at the ends of the calendar instead of overflowing.
std::int64_t AddTicks(std::int64_t t, double amount) {
    const double target = static_cast<double>(t) + amount;
    if (!(target < static_cast<double>(MaxTicks))) return MaxTicks;
    if (!(target > 0)) return 0;
    return t + Rounding::RoundToInt(amount);
}

std::int64_t AddMinutes(std::int64_t t, double minutes) {
    return AddTicks(t, minutes * static_cast<double>(ticks::PerMinute));
}

int SaturatedInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

float BonusFactor(float factor, std::int64_t expire) { return expire >= Clock::LocalTicks() ? factor : 1.0f; }

} // namespace

float Profile::GetEnergyMaxCapacityFactor() const {
    return BonusFactor(energyCapacityData.factor, energyCapacityData.expire);
}

float Profile::GetEnergyRefillSpeedFactor() const {
    return BonusFactor(energySpeedData.factor, energySpeedData.expire);
}

int Profile::GetEnergyMaxCapacity(float plusFcator) const {
    const float capacity =
        static_cast<float>(RemoteValues::Int32("energy_capacity", 2400)) * (GetEnergyMaxCapacityFactor() + plusFcator);
    return SaturatedInt(Rounding::RoundToInt(capacity));
}

float Profile::GetEnergyRefillSpeed(float plusFactor) const {
    return static_cast<float>(RemoteValues::Int32("energy_speed", 300)) * (GetEnergyRefillSpeedFactor() + plusFactor);
}

int Profile::GetEnergyAutoRefill() const {
    const int capacity = GetEnergyMaxCapacity(0);
    if (capacity < energy) return 0;
    const std::int64_t elapsed = Clock::LocalTicks() - CalendarTicks(energyRefillTime);
    // A refill time ahead of the clock regains nothing until the clock gets there.
    if (elapsed <= 0) return 0;
    const float hours = static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(ticks::PerHour));
    const std::int64_t gained = Rounding::RoundToInt(GetEnergyRefillSpeed(0) * hours);
    const std::int64_t room = static_cast<std::int64_t>(capacity) - energy;
    return SaturatedInt(std::clamp<std::int64_t>(gained, 0, room));
}

std::int64_t Profile::GetEnergyAutoRefillDateTime(int amount) const {
    const std::int64_t now = Clock::LocalTicks();
    const float speed = GetEnergyRefillSpeed(0);
    // Without a positive speed nothing is ever regained.
    if (!(speed > 0)) return amount > 0 ? MaxTicks : now;
    const float seconds = Rounding::RoundHalfEven(static_cast<float>(amount) / speed * 3600.0f);
    return AddTicks(now, static_cast<double>(seconds) * static_cast<double>(ticks::PerSecond));
}

void Profile::UpdateEnergyAutoRefillTime() { energyRefillTime = Clock::LocalTicks(); }

bool Profile::IsEnergyAutoRefillCompleted() const { return energy >= GetEnergyMaxCapacity(0); }

int Profile::GetUserAgeInDays() const {
    const std::int64_t elapsed = Clock::LocalTicks() - CalendarTicks(firstStartTime);
    const float days = static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(ticks::PerDay));
    return static_cast<int>(std::ceil(days));
}

bool Profile::IsPleaseRateTime() const { return pleaseRateGateTime < Clock::LocalTicks(); }

void Profile::LockPleaseRate(float duration) { pleaseRateGateTime = AddMinutes(Clock::LocalTicks(), duration); }

bool Profile::IsReadyForExamTime(SkillType skill) const {
    for (const ReadyForExamType& gate : readyForExamGateTime.list)
        if (gate.skill == skill) return gate.gateTime < Clock::LocalTicks();
    Log::Error(Format::Str("Profile:IsReadyForExamTime({0}) no gate of this skill", static_cast<int>(skill)));
    return false;
}

void Profile::LockReadyForExamTime(SkillType skill, float duration) {
    for (ReadyForExamType& gate : readyForExamGateTime.list) {
        if (gate.skill != skill) continue;
        gate.gateTime = AddMinutes(Clock::LocalTicks(), duration);
        return;
    }
    Log::Error(Format::Str("Profile:LockReadyForExamTime({0}) no gate of this skill", static_cast<int>(skill)));
}

bool Profile::IsCrossPromoInit() const { return crossPromoGateTime != 0; }

bool Profile::IsCrossPromoTime() const { return crossPromoGateTime < Clock::LocalTicks(); }

void Profile::LockCrossPromo(int duration) { crossPromoGateTime = AddMinutes(Clock::LocalTicks(), duration); }

bool Profile::IsTovrikPromoInit() const { return tovrikPromoGateTime != 0; }

bool Profile::IsTovrikPromoTime() const { return tovrikPromoGateTime < Clock::LocalTicks(); }

void Profile::LockTovrikPromo(int duration) { tovrikPromoGateTime = AddMinutes(Clock::LocalTicks(), duration); }

bool Profile::IsNotificationPermissionInit() const { return notificationPermissionGateTime != 0; }

bool Profile::IsNotificationPermissionTime() const { return notificationPermissionGateTime < Clock::LocalTicks(); }

void Profile::LockNotificationPermission(int duration) {
    notificationPermissionGateTime = AddMinutes(Clock::LocalTicks(), duration);
}

} // namespace tg
