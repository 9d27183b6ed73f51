#pragma once
// A UI rectangle, tested through the zone's camera.

#include "platform/core/Object.h"
#include "uni/zones/TouchZoneBase.h"

namespace Platform::UI
{
class RectTransform;
}

namespace UniButton
{

struct TouchZone_RectTransformValues
{
    // Designer values. Without a rectangle nothing is inside.
    Platform::Handle<Platform::UI::RectTransform> rectTransform;
    bool invertZone{false};

    friend bool operator==(const TouchZone_RectTransformValues&,
                           const TouchZone_RectTransformValues&) = default;
};

class TouchZone_RectTransform : public TouchZoneBase, public TouchZone_RectTransformValues
{
public:
    TouchZone_RectTransform() = default;
    TouchZone_RectTransform(const TouchZone_RectTransform& other)
        : TouchZoneBase(other), TouchZone_RectTransformValues(other)
    {
    }

protected:
    bool ContainsScreenPointThrough(Platform::Vector2 point, const Platform::Camera& camera) const override;
};

} // namespace UniButton
