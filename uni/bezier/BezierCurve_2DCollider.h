#pragma once
// Lays a 2D edge collider along a BezierCurve on the same object: the curve's sampled vertices in
// the collider object's local space, (x, y) of each, in order. Built when created; the collider
// keeps those points afterwards (call UpdateCollider to rebuild).

#include "platform/core/Component.h"
#include "platform/physics/EdgeCollider2D.h"
#include "uni/bezier/BezierCurve.h"

namespace UniUtilities
{

struct BezierCurve_2DColliderValues
{
    Platform::Handle<BezierCurve> bezierCurve;
    Platform::Handle<Platform::EdgeCollider2D> edgeCollider;

    friend bool operator==(const BezierCurve_2DColliderValues&,
                           const BezierCurve_2DColliderValues&) = default;
};

class BezierCurve_2DCollider : public Platform::Component, public BezierCurve_2DColliderValues
{
public:
    BezierCurve_2DCollider() = default;
    BezierCurve_2DCollider(const BezierCurve_2DCollider& other)
        : Platform::Component(other), BezierCurve_2DColliderValues(other)
    {
    }

    // Looks both components up on this object; false (logged) when one is missing.
    bool FindComponents();
    // Sets the collider's points from the curve; false when a component is missing.
    bool UpdateCollider();

    void OnCreated() override;
};

} // namespace UniUtilities
