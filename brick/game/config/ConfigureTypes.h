#pragma once
// The small records the configuration carries: classic difficulty steps, weighted random rewards,
// leaderboards and star achievements.

#include <cstdint>
#include <string>

#include "brick/game/data/Reward.h"

namespace Talvor
{

// One classic difficulty step.
struct ClassicDiffMod
{
    // First phase at which the step applies.
    std::int32_t m_level{0};
    // Bricks of a newly built row that are strengthened.
    std::int32_t m_incTargetCount{0};
    // New durability = phase + whole part of (m_incRate x phase).
    float m_incRate{0.0f};

    friend bool operator==(const ClassicDiffMod&, const ClassicDiffMod&) = default;
};

// A star achievement of the platform's game service.
struct Achievement
{
    std::string m_name;
    // Total stars needed.
    std::int32_t m_goalPoint{0};
    std::string m_iosId;
    std::string m_androidId;
    // In memory only.
    bool IsCompleted{false};

    // The iOS id on an iPhone, the Android id elsewhere.
    const std::string& Id() const;

    friend bool operator==(const Achievement&, const Achievement&) = default;
};

namespace ConfigureDetail
{
struct RandomReward
{
    Data::RewardType m_rewardType{Data::RewardType::Unknown};
    // Item id of Item rewards.
    std::string m_id;
    // Any non-negative weight; weights need not add up to 100.
    float m_percentage{0.0f};
    // Both ends included.
    std::int32_t m_minValue{0};
    std::int32_t m_maxValue{0};

    friend bool operator==(const RandomReward&, const RandomReward&) = default;
};

struct Leaderboard
{
    std::string m_category;
    std::string m_androidId;
    std::string m_iosId;

    // The iOS id on an iPhone, the Android id elsewhere.
    const std::string& Id() const;

    friend bool operator==(const Leaderboard&, const Leaderboard&) = default;
};
} // namespace ConfigureDetail

} // namespace Talvor
