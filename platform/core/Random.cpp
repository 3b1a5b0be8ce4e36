#include "platform/core/Random.h"

#include <random>

namespace tg {
namespace {

class MersenneRandom final : public IRandom {
public:
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }
    float Range(float min, float max) override {
        if (max <= min) return min;
        // Closed range: the top value can be drawn.
        const double unit = static_cast<double>(engine_() - engine_.min()) / (engine_.max() - engine_.min());
        return static_cast<float>(min + (max - min) * unit);
    }
    void Seed(std::uint32_t seed) override { engine_.seed(seed); }

private:
    std::mt19937 engine_{std::random_device{}()};
};

std::shared_ptr<IRandom>& Current() {
    static std::shared_ptr<IRandom> random = std::make_shared<MersenneRandom>();
    return random;
}

} // namespace

IRandom& Random::Get() { return *Current(); }

void Random::Set(std::shared_ptr<IRandom> random) {
    Current() = random ? std::move(random) : std::make_shared<MersenneRandom>();
}

} // namespace tg
