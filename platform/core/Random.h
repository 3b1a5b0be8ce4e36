#pragma once

#include <cstdint>
#include <memory>

namespace tg {

// A source of random draws. The program has one shared generator, seeded once;
// tests install a scripted one to dictate the exact draws.
class IRandom {
public:
    virtual ~IRandom() = default;
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Uniform in [min, max].
    virtual float Range(float min, float max) = 0;
    virtual void Seed(std::uint32_t seed) = 0;
};

class Random {
public:
    static IRandom& Get();
    static void Seed(std::uint32_t seed) { Get().Seed(seed); }
    // Installs a generator (tests); null restores a default one.
    static void Set(std::shared_ptr<IRandom> random);

    static int Range(int minInclusive, int maxExclusive) { return Get().Range(minInclusive, maxExclusive); }
    static float Range(float min, float max) { return Get().Range(min, max); }
    static float Value() { return Get().Range(0.0f, 1.0f); }
};

} // namespace tg
