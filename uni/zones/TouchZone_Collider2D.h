#pragma once
// A 2D physics collider's shape: the screen point is projected onto the plane of the collider's
// object and tested against the collider. A point whose projection misses that plane is outside,
// inverted or not.

#include "platform/core/Object.h"
#include "uni/zones/TouchZoneBase.h"

namespace Platform
{
class Collider2D;
}

namespace UniButton
{

class TouchZone_Collider2D : public TouchZoneBase
{
public:
    // Designer values. Without a collider nothing is inside.
    Platform::Handle<Platform::Collider2D> collider2DComponent;
    bool invertZone{false};

protected:
    bool ContainsScreenPointThrough(Platform::Vector2 point, const Platform::Camera& camera) const override;
};

} // namespace UniButton
