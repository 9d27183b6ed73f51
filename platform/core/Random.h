#pragma once
// Pseudo-random numbers: a seedable generator and the process-wide one.
// Bounds: int ranges exclude the upper bound and return the lower bound when the range is
// empty; float ranges include both bounds; Value() lies in [0, 1].

#include <cstdint>

namespace Platform
{

class RandomGenerator
{
public:
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed);

    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();

    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value();

    // Counterparts with the shape some callers use: Next(n) in [0, n), Next(a, b) in [a, b).
    int Next(int maxExclusive) { return Range(0, maxExclusive); }
    int Next(int minInclusive, int maxExclusive) { return Range(minInclusive, maxExclusive); }
    double NextDouble();

private:
    std::uint32_t m_s[4]{};
};

class Random
{
public:
    static void InitState(std::uint32_t seed);
    // A seed from the system's non-deterministic source (start-up seeding without a chosen seed).
    static std::uint32_t EntropySeed();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static RandomGenerator& Global();

    static void ResetForTests();
};

} // namespace Platform
