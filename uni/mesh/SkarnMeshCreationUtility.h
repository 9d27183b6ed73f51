#pragma once
// The direction a built shape faces, and its frame: u its right, v its up, n its normal.

#include <array>

#include "platform/math/Vector3.h"

namespace Skarn
{

enum class EMeshCreationAxis
{
    Up = 0,
    Down = 1,
    Forward = 2,
    Back = 3,
    Right = 4,
    Left = 5,
};

struct SkarnMeshCreationUtility
{
    // Unknown values give up.
    static Platform::Vector3 GetMeshCreationAxisVector(EMeshCreationAxis axis);
    // (u, v, n); unknown values give the Up frame.
    static std::array<Platform::Vector3, 3> GetMeshCreationAxisVectors(EMeshCreationAxis axis);
};

} // namespace Skarn
