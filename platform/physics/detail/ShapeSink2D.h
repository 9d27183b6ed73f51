#pragma once
// Receives a 2D collider's geometry in the collider's own space (offset applied, before scale).

#include "platform/math/Vector2.h"

namespace Platform::Detail
{

class ShapeSink2D
{
public:
    virtual void AddCircle(Vector2 centre, float radius) = 0;
    virtual void AddBox(Vector2 centre, Vector2 size) = 0;
    // A simple polygon of either winding; concave ones are cut into convex pieces.
    virtual void AddPolygon(const Vector2* points, int count) = 0;
    // An open chain of two-sided segments, grown by radius.
    virtual void AddEdges(const Vector2* points, int count, float radius) = 0;

protected:
    ~ShapeSink2D() = default;
};

} // namespace Platform::Detail
