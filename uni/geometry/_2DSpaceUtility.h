#pragma once
// Axis access for 2D vectors by index (0 x, 1 y) or by E2DSpaceAxis. Any other axis value reads
// 0 and gives zero axis vectors.

#include "platform/math/Vector2.h"

namespace UniUtilities
{

enum class E2DSpaceAxis
{
    X = 0,
    Y = 1,
};

struct _2DSpaceUtility
{
    static constexpr int mc_i2DSpaceAxisCount = 2;

    // (axis + 1) mod 2.
    static int GetComplementaryAxisTypeIndex(int axis) { return (axis + 1) % mc_i2DSpaceAxisCount; }
    static E2DSpaceAxis GetComplementaryAxisType(E2DSpaceAxis axis)
    {
        return static_cast<E2DSpaceAxis>(GetComplementaryAxisTypeIndex(static_cast<int>(axis)));
    }

    static float GetAxisValue(Platform::Vector2 v, int axis);
    static float GetAxisValue(Platform::Vector2 v, E2DSpaceAxis axis)
    {
        return GetAxisValue(v, static_cast<int>(axis));
    }
    static float GetComplementaryAxisValue(Platform::Vector2 v, int axis);
    static float GetComplementaryAxisValue(Platform::Vector2 v, E2DSpaceAxis axis)
    {
        return GetComplementaryAxisValue(v, static_cast<int>(axis));
    }

    // The unit vector of the axis.
    static Platform::Vector2 GetAxis(int axis);
    static Platform::Vector2 GetAxis(E2DSpaceAxis axis) { return GetAxis(static_cast<int>(axis)); }
    // v reduced to that axis.
    static Platform::Vector2 GetAxis(Platform::Vector2 v, int axis);
    static Platform::Vector2 GetAxis(Platform::Vector2 v, E2DSpaceAxis axis)
    {
        return GetAxis(v, static_cast<int>(axis));
    }
    static Platform::Vector2 GetComplementaryAxis(int axis);
    static Platform::Vector2 GetComplementaryAxis(E2DSpaceAxis axis)
    {
        return GetComplementaryAxis(static_cast<int>(axis));
    }
    static Platform::Vector2 GetComplementaryAxis(Platform::Vector2 v, int axis);
    static Platform::Vector2 GetComplementaryAxis(Platform::Vector2 v, E2DSpaceAxis axis)
    {
        return GetComplementaryAxis(v, static_cast<int>(axis));
    }

    // v with that axis set, handed back; the caller's vector is not changed.
    static Platform::Vector2 SetAxisValue(Platform::Vector2 v, int axis, float value);
    static Platform::Vector2 SetAxisValue(Platform::Vector2 v, E2DSpaceAxis axis, float value)
    {
        return SetAxisValue(v, static_cast<int>(axis), value);
    }
    static Platform::Vector2 SetComplementaryAxisValue(Platform::Vector2 v, int axis, float value);
    static Platform::Vector2 SetComplementaryAxisValue(Platform::Vector2 v, E2DSpaceAxis axis, float value)
    {
        return SetComplementaryAxisValue(v, static_cast<int>(axis), value);
    }
};

} // namespace UniUtilities
