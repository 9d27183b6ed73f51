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

class TouchZone_RectTransform : public TouchZoneBase
{
public:
    // Designer values. Without a rectangle nothing is inside.
    Platform::Handle<Platform::UI::RectTransform> rectTransform;
    bool invertZone{false};

protected:
    bool ContainsScreenPointThrough(Platform::Vector2 point, const Platform::Camera& camera) const override;
};

} // namespace UniButton
