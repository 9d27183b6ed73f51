#pragma once
// Screen lengths given in pixels or in percent (0 to 100) of a camera's pixel viewport, turned
// into pixels. Unknown units and orientations give 0.

#include "platform/math/Rect.h"
#include "uni/geometry/ScreenDockingUtility.h"

namespace Platform
{
class Camera;
}

namespace UniUtilities
{

enum class EScreenScalarUnit
{
    Pixel = 0,
    ScreenPercent = 1,
    ScreenHeightPercent = 2,
    ScreenWidthPercent = 3,
    ScreenMaxDimensionPercent = 4,
    ScreenMinDimensionPercent = 5,
};

// Which viewport length a ScreenPercent refers to, and which axis a docked coordinate lies on.
enum class EScreenScalarUseOrientation
{
    Height = 0,
    Width = 1,
};

struct ScreenScalarUtility
{
    // One percent of the reference length.
    static constexpr float mc_fPercentInspectorUnit = 0.01f;

    static float GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                          EScreenScalarUseOrientation orientation,
                                          const Platform::Rect& viewport);
    // With the camera's pixel rect as the viewport.
    static float GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                          EScreenScalarUseOrientation orientation,
                                          const Platform::Camera& camera);
    // The distance in pixels measured inwards from the docked edge (or from the centre).
    static float GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                 EScreenScalarUseOrientation orientation,
                                                 EScreenDocking docking, const Platform::Rect& viewport);
    static float GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                 EScreenScalarUseOrientation orientation,
                                                 EScreenDocking docking, const Platform::Camera& camera);

    static bool IsUnitInPercent(EScreenScalarUnit unit);
    static float ConvertPercentFromDecimalToInspectorUnit(float value)
    {
        return value * mc_fPercentInspectorUnit;
    }
};

} // namespace UniUtilities
