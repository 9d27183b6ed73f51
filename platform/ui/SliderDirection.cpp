/*
 * Converts between fractions along a direction of growth and positions on a rect's axes, so that
 * controls need no code per direction. AnchorAlong turns a span of fractions into anchors, and
 * FractionAlong turns a screen point into a fraction. Reversed directions are mirrored with 1 - x
 * in both.
 */
#include "platform/ui/SliderDirection.h"

#include "platform/ui/RectTransform.h"

namespace Platform::UI::Detail
{

int AxisOf(SliderDirection direction)
{
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool IsReversed(SliderDirection direction)
{
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void AnchorAlong(RectTransform& rect, SliderDirection direction, float from, float to)
{
    const int axis = AxisOf(direction);
    Vector2 anchorMin = Vector2::Zero();
    Vector2 anchorMax = Vector2::One();
    // Mirroring also swaps the ends, which keeps the minimum below the maximum: 0 to 0.3 from
    // right to left becomes 0.7 to 1.
    anchorMin[axis] = IsReversed(direction) ? 1.0f - to : from;
    anchorMax[axis] = IsReversed(direction) ? 1.0f - from : to;
    rect.SetAnchors(anchorMin, anchorMax);
}

bool FractionAlong(const RectTransform& container, SliderDirection direction, Vector2 screenPoint,
                   const Camera* camera, float& fraction)
{
    Vector2 local;
    if (!container.ScreenPointToLocalPoint(screenPoint, camera, local))
    {
        return false;
    }
    const int axis = AxisOf(direction);
    const Rect r = container.GetRect();
    const float length = r.Size()[axis];
    // A container without length also fails, leaving fraction untouched.
    if (length <= 0.0f)
    {
        return false;
    }
    // On a track from -50 to 50, a local position of 25 gives 75 / 100 = 0.75, or 0.25 when
    // reversed.
    fraction = (local[axis] - r.Min()[axis]) / length;
    if (IsReversed(direction))
    {
        fraction = 1.0f - fraction;
    }
    return true;
}

} // namespace Platform::UI::Detail
