#pragma once

#include "platform/core/Clock.h"

#include <cstdint>

namespace tg {

// The energy capacity bonus. Duration and Capacity are kept for the save file only.
struct EnergyCapacityData {
    int Duration = 0;
    int Capacity = 0;
    float factor = 1;
    std::int64_t expire = Clock::LocalTicks(); // local ticks

    template <class V>
    void Fields(V& v) {
        v("Duration", Duration);
        v("Capacity", Capacity);
        v("factor", factor);
        v("expire", expire);
    }
};

} // namespace tg
