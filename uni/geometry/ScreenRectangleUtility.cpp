/*
 * Converts a rectangle from its screen unit to pixels and, where asked, docks it in a viewport.
 * Conversion comes before docking, because the docking arithmetic mixes the rect's numbers with
 * viewport pixels. The camera overloads only supply the camera's pixel rect as the viewport, so
 * both routes share one calculation.
 */
#include "uni/geometry/ScreenRectangleUtility.h"

#include "platform/render/Camera.h"

using Platform::Camera;
using Platform::Rect;

namespace UniUtilities
{

// In an 800 by 600 viewport, (10, 10, 50, 50) in ScreenPercent becomes (80, 60, 400, 300). In
// ScreenHeightPercent both axes refer to the height, giving (60, 60, 300, 300), so a square stays
// square.
Rect ScreenRectangleUtility::GetLocalScreenRectangleInPixel(const Rect& rectangle, EScreenScalarUnit unit,
                                                            const Rect& viewport)
{
    constexpr auto WIDTH = EScreenScalarUseOrientation::Width;
    constexpr auto HEIGHT = EScreenScalarUseOrientation::Height;
    return {ScreenScalarUtility::GetScreenDistanceInPixel(rectangle.x, unit, WIDTH, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(rectangle.y, unit, HEIGHT, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(rectangle.width, unit, WIDTH, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(rectangle.height, unit, HEIGHT, viewport)};
}

Rect ScreenRectangleUtility::GetLocalScreenRectangleInPixel(const Rect& rectangle, EScreenScalarUnit unit,
                                                            const Camera& camera)
{
    return GetLocalScreenRectangleInPixel(rectangle, unit, camera.PixelRect());
}

Rect ScreenRectangleUtility::GetScreenRectangleInPixel(const Rect& rectangle, EScreenScalarUnit unit,
                                                       EScreenDocking docking, const Rect& viewport)
{
    return ScreenDockingUtility::ComputeDockedScreenRectangle(
        GetLocalScreenRectangleInPixel(rectangle, unit, viewport), docking, viewport);
}

Rect ScreenRectangleUtility::GetScreenRectangleInPixel(const Rect& rectangle, EScreenScalarUnit unit,
                                                       EScreenDocking docking, const Camera& camera)
{
    return GetScreenRectangleInPixel(rectangle, unit, docking, camera.PixelRect());
}

} // namespace UniUtilities
