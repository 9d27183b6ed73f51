/*
 * Places single coordinates and whole rects relative to a viewport's corner or centre. The four
 * side tests split a corner into a horizontal and a vertical part, so each axis can be handled by
 * itself. Center satisfies none of the side tests and is handled separately. Everything is
 * computed from the arguments, in the same pixel space as the viewport.
 */
#include "uni/geometry/ScreenDockingUtility.h"

#include "uni/geometry/ScreenScalarUtility.h"

using Platform::Rect;

namespace UniUtilities
{

bool ScreenDockingUtility::LeftDocking(EScreenDocking docking)
{
    return docking == EScreenDocking::BottomLeft || docking == EScreenDocking::TopLeft;
}

bool ScreenDockingUtility::RightDocking(EScreenDocking docking)
{
    return docking == EScreenDocking::BottomRight || docking == EScreenDocking::TopRight;
}

bool ScreenDockingUtility::BottomDocking(EScreenDocking docking)
{
    return docking == EScreenDocking::BottomLeft || docking == EScreenDocking::BottomRight;
}

bool ScreenDockingUtility::TopDocking(EScreenDocking docking)
{
    return docking == EScreenDocking::TopLeft || docking == EScreenDocking::TopRight;
}

// Far edges subtract the offset so that a positive value runs inwards: offset 10 with TopRight and
// Width in a viewport from 0 to 800 gives 790.
float ScreenDockingUtility::ComputeDockedScreenPoint(float offset, EScreenScalarUseOrientation orientation,
                                                     EScreenDocking docking, const Rect& viewport)
{
    switch (orientation)
    {
    case EScreenScalarUseOrientation::Height:
        if (BottomDocking(docking))
        {
            return viewport.YMin() + offset;
        }
        if (TopDocking(docking))
        {
            return viewport.YMax() - offset;
        }
        return CenterDocking(docking) ? viewport.Center().y + offset : 0.0f;
    case EScreenScalarUseOrientation::Width:
        if (LeftDocking(docking))
        {
            return viewport.XMin() + offset;
        }
        if (RightDocking(docking))
        {
            return viewport.XMax() - offset;
        }
        return CenterDocking(docking) ? viewport.Center().x + offset : 0.0f;
    }
    return 0.0f;
}

Rect ScreenDockingUtility::ComputeDockedScreenRectangle(const Rect& localRect, EScreenDocking docking,
                                                        const Rect& viewport)
{
    // x and y start at 0 and keep that value when no docking test matches.
    Rect docked(0.0f, 0.0f, localRect.width, localRect.height);
    if (LeftDocking(docking))
    {
        docked.x = viewport.XMin() + localRect.x;
    }
    if (RightDocking(docking))
    {
        // Subtracting the local maximum edge accounts for both offset and width. With x = 10 and
        // width = 100 in a viewport ending at 800, x becomes 690, leaving the right edge 10 pixels
        // inside.
        docked.x = viewport.XMax() - localRect.XMax();
    }
    if (BottomDocking(docking))
    {
        docked.y = viewport.YMin() + localRect.y;
    }
    if (TopDocking(docking))
    {
        docked.y = viewport.YMax() - localRect.YMax();
    }
    if (CenterDocking(docking))
    {
        docked.x = viewport.Center().x - localRect.Center().x;
        docked.y = viewport.Center().y - localRect.Center().y;
    }
    return docked;
}

} // namespace UniUtilities
