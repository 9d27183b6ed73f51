#pragma once
// A closed outline (a simple polygon of either winding, in the object's local space, offset added);
// concave outlines are cut into convex pieces.

#include <vector>

#include "platform/physics/Collider2D.h"

namespace Platform
{

class PolygonCollider2D final : public Collider2D
{
public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D&) = default;

    const std::vector<Vector2>& Points() const { return m_points; }
    // False, with a warning and the points kept, for fewer than three points.
    bool SetPoints(std::vector<Vector2> points);
    int PointCount() const { return static_cast<int>(m_points.size()); }

private:
    void DescribeShape(Detail::ShapeSink2D& sink) const override;

    std::vector<Vector2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace Platform
