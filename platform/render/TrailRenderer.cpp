/*
 * Keeps the trail as world positions, each stamped with the trail's own clock. Advance drops
 * expired points first and then may add the object's current position; GetPosition and GetBounds
 * read what is left.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/detail/RenderSystem.h"

namespace Platform
{

void TrailRenderer::OnCreated()
{
    RenderDetail::RenderSystem::Get().Track(*this);
}

Vector3 TrailRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= PositionCount())
    {
        return Vector3::Zero();
    }
    return m_points[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Advance(float deltaSeconds)
{
    m_clock += deltaSeconds;
    std::size_t expired = 0;
    // New points go to the back with the current clock, so the oldest come first and the scan
    // stops at the first live one. With a time of 5, a point born at 2 goes once the clock reaches
    // 7.
    while (expired < m_points.size() && m_clock - m_points[expired].birth >= m_time)
    {
        ++expired;
    }
    m_points.erase(m_points.begin(), m_points.begin() + static_cast<std::ptrdiff_t>(expired));

    // Ageing is done above this exit so that a trail which stops emitting still fades out.
    if (!m_emitting)
    {
        return;
    }
    const Vector3 here = GetTransform().Position();
    // The empty test must come first, as back() needs a point.
    if (m_points.empty() || Vector3::Distance(m_points.back().position, here) >= m_minVertexDistance)
    {
        m_points.push_back(Point{here, m_clock});
    }
}

Bounds TrailRenderer::GetBounds() const
{
    if (m_points.empty())
    {
        return Renderer::GetBounds();
    }
    Bounds b(m_points.front().position, Vector3::Zero());
    for (const Point& p : m_points)
    {
        b.Encapsulate(p.position);
    }
    // The points have no thickness of their own, so the wider end pads the box.
    b.Expand(Mathf::Max(m_startWidth, m_endWidth));
    return b;
}

} // namespace Platform
