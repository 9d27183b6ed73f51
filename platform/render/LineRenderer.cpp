/*
 * Keeps a polyline's points and works out the world-space box around them. GetBounds reads points
 * through WorldPosition, so lines in either space are handled alike.
 */
#include "platform/render/LineRenderer.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Platform
{

void LineRenderer::SetPositionCount(int count)
{
    // A negative count empties the line; cast directly to size_t it would ask for a huge size.
    m_positions.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
}

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= PositionCount())
    {
        return Vector3::Zero();
    }
    return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index < 0 || index >= PositionCount())
    {
        Log::Error("Line \"" + GetName() + "\": position index " + std::to_string(index) +
                   " is out of bounds (" + std::to_string(PositionCount()) + " points).");
        return;
    }
    m_positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::WorldPosition(int index) const
{
    const Vector3 p = GetPosition(index);
    return (m_useWorldSpace || !Owner()) ? p : GetTransform().TransformPoint(p);
}

Bounds LineRenderer::GetBounds() const
{
    if (m_positions.empty())
    {
        return Renderer::GetBounds();
    }
    // Starting from the first point keeps the origin out of the box.
    Bounds b(WorldPosition(0), Vector3::Zero());
    for (int i = 1; i < PositionCount(); ++i)
    {
        b.Encapsulate(WorldPosition(i));
    }
    // The wider end counts: widths 1 and 3 with multiplier 2 hand 6 to Expand.
    b.Expand(Mathf::Max(m_startWidth, m_endWidth) * m_widthMultiplier);
    return b;
}

} // namespace Platform
