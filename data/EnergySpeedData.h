#pragma once

#include "platform/core/Clock.h"

#include <cstdint>

namespace tg {

// The energy refill-speed bonus. Duration and Speed are kept for the save file only.
struct EnergySpeedData {
    int Duration = 0;
    int Speed = 0;
    float factor = 1;
    std::int64_t expire = Clock::LocalTicks(); // local ticks

    template <class V>
    void Fields(V& v) {
        v("Duration", Duration);
        v("Speed", Speed);
        v("factor", factor);
        v("expire", expire);
    }
};

} // namespace tg
