#pragma once

#include "platform/core/JsonRecord.h"

#include <string_view>

namespace tg {

// What a reward pays: energy points, coins or seconds of offline time.
enum class RewardType { Energy = 0, Coin = 1, Time = 2 };

inline constexpr std::string_view RewardTypeNames[] = {"Energy", "Coin", "Time"};

} // namespace tg

template <>
struct tg::JsonEnum<tg::RewardType> {
    static constexpr int min = 0, max = 2;
};
