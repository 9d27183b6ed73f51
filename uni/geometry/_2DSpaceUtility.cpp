/*
 * Reads, isolates or replaces one component of a 2D vector chosen by index. The complementary
 * versions swap the index through OtherAxis and hand it to the plain ones, so both treat bad
 * indices alike.
 */
#include "uni/geometry/_2DSpaceUtility.h"

using Platform::Vector2;

namespace UniUtilities
{

namespace
{
constexpr int AXIS_X = 0;
constexpr int AXIS_Y = 1;

// The other axis of X or Y; any other value stays out of range.
int OtherAxis(int axis)
{
    if (axis == AXIS_X)
    {
        return AXIS_Y;
    }
    // -1 matches neither axis, so a bad index stays bad through the swap: 2 gives -1, and
    // GetAxisValue then reads 0. The header's (axis + 1) % 2 would turn 2 into 1 instead.
    return axis == AXIS_Y ? AXIS_X : -1;
}
} // namespace

float _2DSpaceUtility::GetAxisValue(Vector2 v, int axis)
{
    if (axis == AXIS_X)
    {
        return v.x;
    }
    return axis == AXIS_Y ? v.y : 0.0f;
}

float _2DSpaceUtility::GetComplementaryAxisValue(Vector2 v, int axis)
{
    return GetAxisValue(v, OtherAxis(axis));
}

Vector2 _2DSpaceUtility::GetAxis(int axis)
{
    if (axis == AXIS_X)
    {
        return Vector2::Right();
    }
    return axis == AXIS_Y ? Vector2::Up() : Vector2::Zero();
}

Vector2 _2DSpaceUtility::GetAxis(Vector2 v, int axis)
{
    if (axis == AXIS_X)
    {
        return {v.x, 0.0f};
    }
    return axis == AXIS_Y ? Vector2(0.0f, v.y) : Vector2::Zero();
}

Vector2 _2DSpaceUtility::GetComplementaryAxis(int axis)
{
    return GetAxis(OtherAxis(axis));
}

Vector2 _2DSpaceUtility::GetComplementaryAxis(Vector2 v, int axis)
{
    return GetAxis(v, OtherAxis(axis));
}

// A bad index hands v back as it came: (3, 4) with axis 2 stays (3, 4).
Vector2 _2DSpaceUtility::SetAxisValue(Vector2 v, int axis, float value)
{
    if (axis == AXIS_X)
    {
        v.x = value;
    }
    else if (axis == AXIS_Y)
    {
        v.y = value;
    }
    return v;
}

Vector2 _2DSpaceUtility::SetComplementaryAxisValue(Vector2 v, int axis, float value)
{
    return SetAxisValue(v, OtherAxis(axis), value);
}

} // namespace UniUtilities
