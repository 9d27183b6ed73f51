#pragma once
// Axis access for 3D vectors by index (0 x, 1 y, 2 z) or by E3DSpaceAxis; any other axis reads 0.

#include "platform/math/Vector3.h"

namespace UniUtilities
{

enum class E3DSpaceAxis
{
    X = 0,
    Y = 1,
    Z = 2,
};

struct _3DSpaceUtility
{
    static float GetAxisValue(Platform::Vector3 v, int axis)
    {
        switch (axis)
        {
        case 0:
            return v.x;
        case 1:
            return v.y;
        case 2:
            return v.z;
        default:
            return 0.0f;
        }
    }
    static float GetAxisValue(Platform::Vector3 v, E3DSpaceAxis axis)
    {
        return GetAxisValue(v, static_cast<int>(axis));
    }
};

} // namespace UniUtilities
