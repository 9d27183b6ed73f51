#pragma once
// Rectangles given in a screen unit and docked in a viewport, turned into pixel rects.

#include "platform/math/Rect.h"
#include "uni/geometry/ScreenDockingUtility.h"
#include "uni/geometry/ScreenScalarUtility.h"

namespace Platform
{
class Camera;
}

namespace UniUtilities
{

struct ScreenRectangleUtility
{
    // x and width along the viewport's width, y and height along its height; not docked.
    static Platform::Rect GetLocalScreenRectangleInPixel(const Platform::Rect& rectangle,
                                                         EScreenScalarUnit unit,
                                                         const Platform::Rect& viewport);
    static Platform::Rect GetLocalScreenRectangleInPixel(const Platform::Rect& rectangle,
                                                         EScreenScalarUnit unit,
                                                         const Platform::Camera& camera);
    static Platform::Rect GetScreenRectangleInPixel(const Platform::Rect& rectangle, EScreenScalarUnit unit,
                                                    EScreenDocking docking, const Platform::Rect& viewport);
    // The camera's pixel rect is the viewport.
    static Platform::Rect GetScreenRectangleInPixel(const Platform::Rect& rectangle, EScreenScalarUnit unit,
                                                    EScreenDocking docking, const Platform::Camera& camera);
};

} // namespace UniUtilities
