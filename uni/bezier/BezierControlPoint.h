#pragma once
// A snapshot of one curve point: its world position and its handles as offsets from it (zero for
// a missing handle).

#include "platform/math/Vector3.h"

namespace UniUtilities
{

struct BezierControlPoint
{
    Platform::Vector3 position{};
    Platform::Vector3 leftTangent{};
    Platform::Vector3 rightTangent{};

    friend bool operator==(const BezierControlPoint&, const BezierControlPoint&) = default;
};

} // namespace UniUtilities
