#pragma once
// A closed outline (a simple polygon of either winding, in the object's local space, offset added);
// concave outlines are cut into convex pieces.

#include <vector>

#include "platform/core/DesignerValues.h"
#include "platform/physics/Collider2D.h"

namespace Platform
{

struct PolygonCollider2DValues
{
    std::vector<Vector2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    friend bool operator==(const PolygonCollider2DValues&, const PolygonCollider2DValues&) = default;
};

class PolygonCollider2D final : public Collider2D, private PolygonCollider2DValues
{
public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D& other) : Collider2D(other), PolygonCollider2DValues(other) {}

    const std::vector<Vector2>& Points() const { return m_points; }
    // False, with a warning and the points kept, for fewer than three points.
    bool SetPoints(std::vector<Vector2> points);
    int PointCount() const { return static_cast<int>(m_points.size()); }

private:
    void DescribeShape(Detail::ShapeSink2D& sink) const override;

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
