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

struct TouchZone_Collider2DValues
{
    // Designer values. Without a collider nothing is inside.
    Platform::Handle<Platform::Collider2D> collider2DComponent;
    bool invertZone{false};

    friend bool operator==(const TouchZone_Collider2DValues&, const TouchZone_Collider2DValues&) = default;
};

class TouchZone_Collider2D : public TouchZoneBase, public TouchZone_Collider2DValues
{
public:
    TouchZone_Collider2D() = default;
    TouchZone_Collider2D(const TouchZone_Collider2D& other)
        : TouchZoneBase(other), TouchZone_Collider2DValues(other)
    {
    }

protected:
    bool ContainsScreenPointThrough(Platform::Vector2 point, const Platform::Camera& camera) const override;
};

} // namespace UniButton
