/*
 * Turns one 32-bit seed into a repeatable stream of numbers. Seeding spreads the seed over four
 * state words, NextUInt advances them, and the integer, float and double draws are built on its
 * output, so equal seeds and an equal order of calls give equal results. The Random functions
 * forward to one generator shared by the process, except EntropySeed, which returns a seed without
 * applying it.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <random>

namespace Platform
{

namespace
{
std::uint32_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

constexpr std::uint32_t DEFAULT_SEED = 0x2545F491u;
} // namespace

RandomGenerator::RandomGenerator()
{
    Seed(DEFAULT_SEED);
}

RandomGenerator::RandomGenerator(std::uint32_t seed)
{
    Seed(seed);
}

void RandomGenerator::Seed(std::uint32_t seed)
{
    std::uint64_t state = seed;
    for (std::uint32_t& word : m_s)
    {
        word = SplitMix(state);
    }
    // From four zero words NextUInt would return zero for ever, so one bit is forced on.
    if ((m_s[0] | m_s[1] | m_s[2] | m_s[3]) == 0)
    {
        m_s[0] = 1;
    }
}

// xoshiro128**
std::uint32_t RandomGenerator::NextUInt()
{
    auto rotl = [](std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); };
    const std::uint32_t result = rotl(m_s[1] * 5, 7) * 9;
    const std::uint32_t t = m_s[1] << 9;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 11);
    return result;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
    {
        return minInclusive;
    }
    // Computed in 64 bits because the full int range spans 4294967295, which would overflow int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw uniform for spans that do not divide 2^32.
    const std::uint64_t limit = (0x100000000ull / span) * span;
    std::uint64_t draw;
    // For a span of 10 the limit is 4294967290, so the six highest draws are repeated; kept, they
    // would favour 0 to 5 over 6 to 9.
    do
    {
        draw = NextUInt();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float RandomGenerator::Value()
{
    // The top 24 bits fit a float exactly, and scaling by their largest value, 16777215, lets the
    // result reach 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive)
{
    const float t = Value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

double RandomGenerator::NextDouble()
{
    // 27 high and 26 low bits form a 53-bit integer, a double's full precision; the scale of 2^-53
    // keeps the result below 1.
    const std::uint64_t high = NextUInt() >> 5;
    const std::uint64_t low = NextUInt() >> 6;
    return static_cast<double>(high * 67108864.0 + low) * (1.0 / 9007199254740992.0);
}

namespace
{
RandomGenerator& GlobalGenerator()
{
    // Starts from DEFAULT_SEED on first use, so the numbers repeat from run to run until InitState
    // sets another seed.
    static RandomGenerator s_global;
    return s_global;
}
} // namespace

void Random::InitState(std::uint32_t seed)
{
    GlobalGenerator().Seed(seed);
}
std::uint32_t Random::EntropySeed()
{
    // The clock is mixed in for systems whose random device is a fixed sequence.
    std::random_device device;
    std::uint64_t state = (static_cast<std::uint64_t>(device()) << 32) | device();
    state ^= static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return SplitMix(state);
}
int Random::Range(int minInclusive, int maxExclusive)
{
    return GlobalGenerator().Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive)
{
    return GlobalGenerator().Range(minInclusive, maxInclusive);
}
float Random::Value()
{
    return GlobalGenerator().Value();
}
RandomGenerator& Random::Global()
{
    return GlobalGenerator();
}
void Random::ResetForTests()
{
    GlobalGenerator().Seed(DEFAULT_SEED);
}

} // namespace Platform
