#pragma once
// How the solitaire's one-per-scene components hold their static instance: the first one created
// in the scene is the instance and lives with the scene; nothing is written about another.

#include "platform/core/SingleInstance.h"

inline constexpr Platform::InstancePolicy SOLITAIRE_INSTANCE{
    .newcomer = Platform::Newcomer::Keep,
    .lifetime = Platform::InstanceLifetime::Scene,
    .duplicate = {},
};
