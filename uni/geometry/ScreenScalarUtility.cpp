/*
 * Turns a value in a screen unit into a pixel length, and optionally into a coordinate docked in a
 * viewport. The unit selects the reference length, and the orientation matters to the length only
 * for ScreenPercent. Docked coordinates convert the length first and then pass it to
 * ScreenDockingUtility; camera overloads use the camera's pixel rect.
 */
#include "uni/geometry/ScreenScalarUtility.h"

#include "platform/render/Camera.h"

using Platform::Camera;
using Platform::Rect;

namespace UniUtilities
{

float ScreenScalarUtility::GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                                    EScreenScalarUseOrientation orientation,
                                                    const Rect& viewport)
{
    const float w = viewport.width;
    const float h = viewport.height;
    switch (unit)
    {
    case EScreenScalarUnit::Pixel:
        return value;
    case EScreenScalarUnit::ScreenPercent:
        switch (orientation)
        {
        case EScreenScalarUseOrientation::Height:
            return h * value * mc_fPercentInspectorUnit;
        case EScreenScalarUseOrientation::Width:
            return w * value * mc_fPercentInspectorUnit;
        }
        // Reached only when the orientation holds a value outside its enumerators.
        return 0.0f;
    case EScreenScalarUnit::ScreenHeightPercent:
        return h * value * mc_fPercentInspectorUnit;
    case EScreenScalarUnit::ScreenWidthPercent:
        return w * value * mc_fPercentInspectorUnit;
    case EScreenScalarUnit::ScreenMaxDimensionPercent:
        // For an 800 by 600 viewport, a value of 10 gives 80 pixels here and 60 with the minimum
        // dimension below.
        return (h > w ? h : w) * value * mc_fPercentInspectorUnit;
    case EScreenScalarUnit::ScreenMinDimensionPercent:
        return (h < w ? h : w) * value * mc_fPercentInspectorUnit;
    }
    return 0.0f;
}

float ScreenScalarUtility::GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                                    EScreenScalarUseOrientation orientation,
                                                    const Camera& camera)
{
    return GetScreenDistanceInPixel(value, unit, orientation, camera.PixelRect());
}

float ScreenScalarUtility::GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                           EScreenScalarUseOrientation orientation,
                                                           EScreenDocking docking, const Rect& viewport)
{
    // The same orientation picks both the reference length and the docking axis. With 10
    // ScreenPercent, Width and TopRight in a viewport from 0 to 800, the length is 80 and the
    // coordinate 720.
    return ScreenDockingUtility::ComputeDockedScreenPoint(
        GetScreenDistanceInPixel(value, unit, orientation, viewport), orientation, docking, viewport);
}

float ScreenScalarUtility::GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                           EScreenScalarUseOrientation orientation,
                                                           EScreenDocking docking, const Camera& camera)
{
    return GetScreenPointCoordinateInPixel(value, unit, orientation, docking, camera.PixelRect());
}

bool ScreenScalarUtility::IsUnitInPercent(EScreenScalarUnit unit)
{
    // The test relies on the percent units being numbered 1 to 5 without gaps, with Pixel at 0; a
    // renumbered or added unit needs this range changed too.
    const int value = static_cast<int>(unit);
    return value >= 1 && value <= 5;
}

} // namespace UniUtilities
