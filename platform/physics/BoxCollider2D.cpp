/*
 * Keeps a rectangle's size finite and non-negative, and hands it unscaled to the sink together
 * with the offset.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/physics/detail/ShapeSink2D.h"

namespace Platform
{

void BoxCollider2D::SetSize(Vector2 size)
{
    // One NaN or infinite component leaves the whole old size in place.
    if (std::isfinite(size.x) && std::isfinite(size.y))
    {
        m_size = {std::fabs(size.x), std::fabs(size.y)};
        ShapeChanged();
    }
}

void BoxCollider2D::DescribeShape(Detail::ShapeSink2D& sink) const
{
    sink.AddBox(Offset(), m_size);
}

} // namespace Platform
