#pragma once
// A rectangle on the screen in pixels or percent of the camera's viewport, docked to a corner or
// the centre. Minimum edges are inside, maximum edges outside; the default rectangle is empty.

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "uni/geometry/ScreenRectangle.h"
#include "uni/zones/TouchZoneBase.h"

namespace UniButton
{

struct TouchZone_ScreenRectangleValues
{
    // Designer values.
    UniUtilities::ScreenRectangle screenRectangle;
    Platform::Color gizmoColor{Platform::Color::Red()};

    friend bool operator==(const TouchZone_ScreenRectangleValues&,
                           const TouchZone_ScreenRectangleValues&) = default;
};

class TouchZone_ScreenRectangle : public TouchZoneBase, public TouchZone_ScreenRectangleValues
{
public:
    TouchZone_ScreenRectangle() = default;
    TouchZone_ScreenRectangle(const TouchZone_ScreenRectangle& other)
        : TouchZoneBase(other), TouchZone_ScreenRectangleValues(other)
    {
    }

    // The rectangle in pixels as seen by the camera.
    Platform::Rect GetScreenRectangle(const Platform::Camera& camera) const;

protected:
    bool ContainsScreenPointThrough(Platform::Vector2 point, const Platform::Camera& camera) const override
    {
        return GetScreenRectangle(camera).Contains(point);
    }
};

} // namespace UniButton
