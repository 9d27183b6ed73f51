/*
 * Holds the outline of a 2D polygon collider and hands it, shifted by the offset, to a shape sink
 * on request.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/core/Log.h"
#include "platform/physics/detail/Geometry2D.h"
#include "platform/physics/detail/ShapeSink2D.h"

namespace Platform
{

bool PolygonCollider2D::SetPoints(std::vector<Vector2> points)
{
    if (points.size() < 3 || !Detail::Geometry2D::AllFinite(points))
    {
        Log::Warning("A polygon collider needs at least three finite points; \"" + GetName() +
                     "\" keeps its outline.");
        return false;
    }
    m_points = std::move(points);
    ShapeChanged();
    return true;
}

void PolygonCollider2D::DescribeShape(Detail::ShapeSink2D& sink) const
{
    // The sink gets a moved copy, so Points() keeps returning the outline without the offset.
    const std::vector<Vector2> points = Detail::Geometry2D::Moved(m_points, Offset());
    sink.AddPolygon(points.data(), static_cast<int>(points.size()));
}

} // namespace Platform
