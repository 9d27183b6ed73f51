/*
 * Works out the pixel rectangle anew on each call from the stored settings and the given camera,
 * keeping no copy.
 */
#include "uni/zones/TouchZone_ScreenRectangle.h"

#include "uni/geometry/ScreenRectangleUtility.h"

namespace UniButton
{

Platform::Rect TouchZone_ScreenRectangle::GetScreenRectangle(const Platform::Camera& camera) const
{
    return UniUtilities::ScreenRectangleUtility::GetScreenRectangleInPixel(
        screenRectangle.rectangle, screenRectangle.t, screenRectangle.docking, camera);
}

} // namespace UniButton
