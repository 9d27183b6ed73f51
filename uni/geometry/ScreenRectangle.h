#pragma once
// A rectangle on the screen: offset and size in one unit (all four numbers), docked to a corner or
// the centre of a viewport. All zero by default: a zero rect in pixels docked bottom-left.

#include "uni/geometry/ScreenRectangleUtility.h"

namespace UniUtilities
{

struct ScreenRectangle
{
    Platform::Rect rectangle{};
    EScreenScalarUnit t{EScreenScalarUnit::Pixel};
    EScreenDocking docking{EScreenDocking::BottomLeft};

    Platform::Rect GetLocalScreenRectangleInPixel(const Platform::Camera& camera) const;
    Platform::Rect GetLocalScreenRectangleInPixel(const Platform::Rect& viewport) const;
    Platform::Rect GetScreenRectangleInPixel(const Platform::Camera& camera) const;
    Platform::Rect GetScreenRectangleInPixel(const Platform::Rect& viewport) const;

    friend bool operator==(const ScreenRectangle&, const ScreenRectangle&) = default;
};

} // namespace UniUtilities
