#pragma once

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace tg {

// A generator that plays back given draws, for tests that need chosen "random"
// outcomes: each Range(int, int) call returns the next of `ints`, each
// Range(float, float) or Value() call the next of `floats`. A scripted value the
// real generator could not return for that call fails the test (and is clamped);
// once a script runs out, calls return the minimum. Seeds are ignored.
//   Random::Set(std::make_shared<ScriptedRandom>(std::vector{2, 0}));
class ScriptedRandom final : public IRandom {
public:
    explicit ScriptedRandom(std::vector<int> ints = {}, std::vector<float> floats = {})
        : ints_(std::move(ints)), floats_(std::move(floats)) {}

    int Range(int minInclusive, int maxExclusive) override {
        asked.emplace_back(minInclusive, maxExclusive);
        const int max = std::max(minInclusive, maxExclusive - 1);
        if (nextInt_ >= ints_.size()) return minInclusive;
        const int value = ints_[nextInt_++];
        if (value < minInclusive || value > max) {
            ADD_FAILURE() << "ScriptedRandom: " << value << " is not in Range(" << minInclusive << ", "
                          << maxExclusive << ")";
            return std::clamp(value, minInclusive, max);
        }
        return value;
    }

    float Range(float min, float max) override {
        if (nextFloat_ >= floats_.size()) return min;
        const float value = floats_[nextFloat_++];
        const float low = std::min(min, max), high = std::max(min, max);
        if (value < low || value > high) {
            ADD_FAILURE() << "ScriptedRandom: " << value << " is not in Range(" << min << ", " << max << ")";
            return std::clamp(value, low, high);
        }
        return value;
    }

    void Seed(std::uint32_t) override {}

    std::size_t RemainingInts() const { return ints_.size() - nextInt_; }
    std::size_t RemainingFloats() const { return floats_.size() - nextFloat_; }

    // The (min, max) of every Range(int, int) call so far.
    std::vector<std::pair<int, int>> asked;

private:
    std::vector<int> ints_;
    std::vector<float> floats_;
    std::size_t nextInt_ = 0;
    std::size_t nextFloat_ = 0;
};

} // namespace tg
