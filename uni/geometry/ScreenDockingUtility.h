#pragma once
// Positions measured from a corner or from the centre of a viewport (pixels, bottom-left origin),
// offsets running inwards from the docked edges. Unknown dockings give 0 coordinates.

#include "platform/math/Rect.h"

namespace UniUtilities
{

enum class EScreenScalarUseOrientation;

enum class EScreenDocking
{
    BottomLeft = 0,
    BottomRight = 1,
    TopLeft = 2,
    TopRight = 3,
    Center = 4,
};

struct ScreenDockingUtility
{
    static bool LeftDocking(EScreenDocking docking);
    static bool RightDocking(EScreenDocking docking);
    static bool BottomDocking(EScreenDocking docking);
    static bool TopDocking(EScreenDocking docking);
    static bool CenterDocking(EScreenDocking docking) { return docking == EScreenDocking::Center; }

    // Height uses only the vertical part of the docking, Width only the horizontal part.
    static float ComputeDockedScreenPoint(float offset, EScreenScalarUseOrientation orientation,
                                          EScreenDocking docking, const Platform::Rect& viewport);
    // The local rect's size at a position docked in the viewport; its x and y are the offsets.
    static Platform::Rect ComputeDockedScreenRectangle(const Platform::Rect& localRect,
                                                       EScreenDocking docking,
                                                       const Platform::Rect& viewport);
};

} // namespace UniUtilities
