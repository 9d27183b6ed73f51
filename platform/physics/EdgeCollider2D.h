#pragma once
// An open line of two-sided segments through its points (in the object's local space, offset
// added). Repeated neighbouring points are merged; the line needs at least two distinct points to
// take part.

#include <vector>

#include "platform/core/DesignerValues.h"
#include "platform/physics/Collider2D.h"

namespace Platform
{

struct EdgeCollider2DValues
{
    std::vector<Vector2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float m_edgeRadius{0.0f};

    friend bool operator==(const EdgeCollider2DValues&, const EdgeCollider2DValues&) = default;
};

class EdgeCollider2D final : public Collider2D, private EdgeCollider2DValues
{
public:
    EdgeCollider2D() = default;
    EdgeCollider2D(const EdgeCollider2D& other) : Collider2D(other), EdgeCollider2DValues(other) {}

    const std::vector<Vector2>& Points() const { return m_points; }
    // False, with a warning and the points kept, for fewer than two points.
    bool SetPoints(std::vector<Vector2> points);
    int PointCount() const { return static_cast<int>(m_points.size()); }
    int EdgeCount() const { return PointCount() - 1; }
    // Thickness around the line, before scale.
    float EdgeRadius() const { return m_edgeRadius; }
    void SetEdgeRadius(float radius);

private:
    void DescribeShape(Detail::ShapeSink2D& sink) const override;

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
