/*
 * Keeps an edge collider's line and thickness valid: setters check new values, call ShapeChanged,
 * and DescribeShape hands over the offset points.
 */
#include "platform/physics/EdgeCollider2D.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/detail/Geometry2D.h"
#include "platform/physics/detail/ShapeSink2D.h"

namespace Platform
{

bool EdgeCollider2D::SetPoints(std::vector<Vector2> points)
{
    if (points.size() < 2 || !Detail::Geometry2D::AllFinite(points))
    {
        Log::Warning("An edge collider needs at least two finite points; \"" + GetName() +
                     "\" keeps its line.");
        return false;
    }
    m_points = std::move(points);
    ShapeChanged();
    return true;
}

void EdgeCollider2D::SetEdgeRadius(float radius)
{
    if (std::isfinite(radius))
    {
        // A negative radius becomes 0; a NaN or infinite one is dropped without a warning and the
        // old radius stays.
        m_edgeRadius = std::fmax(radius, 0.0f);
        ShapeChanged();
    }
}

void EdgeCollider2D::DescribeShape(Detail::ShapeSink2D& sink) const
{
    // The offset goes into a copy, so Points() keeps returning what was set.
    const std::vector<Vector2> points = Detail::Geometry2D::Moved(m_points, Offset());
    sink.AddEdges(points.data(), static_cast<int>(points.size()), m_edgeRadius);
}

} // namespace Platform
