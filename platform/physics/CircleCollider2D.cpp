/*
 * Keeps a circle's radius finite and at least 0, and hands it unscaled to the sink with the
 * offset.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/physics/detail/ShapeSink2D.h"

namespace Platform
{

void CircleCollider2D::SetRadius(float radius)
{
    // NaN has to be stopped here, since fmax(NaN, 0) gives 0 and would shrink the circle to a
    // point.
    if (std::isfinite(radius))
    {
        m_radius = std::fmax(radius, 0.0f);
        ShapeChanged();
    }
}

void CircleCollider2D::DescribeShape(Detail::ShapeSink2D& sink) const
{
    sink.AddCircle(Offset(), m_radius);
}

} // namespace Platform
