/*
 * Passes the stored rectangle, unit and, for the docked forms, docking to ScreenRectangleUtility.
 * Nothing is cached, so pixel results follow the viewport or camera given to each call; the local
 * forms leave the docking out.
 */
#include "uni/geometry/ScreenRectangle.h"

using Platform::Camera;
using Platform::Rect;

namespace UniUtilities
{

Rect ScreenRectangle::GetLocalScreenRectangleInPixel(const Camera& camera) const
{
    return ScreenRectangleUtility::GetLocalScreenRectangleInPixel(rectangle, t, camera);
}

Rect ScreenRectangle::GetLocalScreenRectangleInPixel(const Rect& viewport) const
{
    return ScreenRectangleUtility::GetLocalScreenRectangleInPixel(rectangle, t, viewport);
}

Rect ScreenRectangle::GetScreenRectangleInPixel(const Camera& camera) const
{
    return ScreenRectangleUtility::GetScreenRectangleInPixel(rectangle, t, docking, camera);
}

Rect ScreenRectangle::GetScreenRectangleInPixel(const Rect& viewport) const
{
    return ScreenRectangleUtility::GetScreenRectangleInPixel(rectangle, t, docking, viewport);
}

} // namespace UniUtilities
