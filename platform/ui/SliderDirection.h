#pragma once
// Which way a slider or scroll bar grows, and the layout arithmetic they share.

#include "platform/math/Math.h"

namespace Platform
{
class Camera;
}

namespace Platform::UI
{

class RectTransform;

enum class SliderDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

namespace Detail
{
// 0 horizontal, 1 vertical.
int AxisOf(SliderDirection direction);
bool IsReversed(SliderDirection direction);
// Anchors rect over [from, to] (fractions 0..1 in the direction of growth) along the axis,
// across the whole other axis.
void AnchorAlong(RectTransform& rect, SliderDirection direction, float from, float to);
// Where a screen point lies along the direction inside container, as a fraction of its length
// (not clamped). False when the point is off the container's plane.
bool FractionAlong(const RectTransform& container, SliderDirection direction, Vector2 screenPoint,
                   const Camera* camera, float& fraction);
} // namespace Detail

} // namespace Platform::UI
