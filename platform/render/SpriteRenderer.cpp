/*
 * Keeps the size in step with the sprite and works out world bounds from sprite, draw mode, size
 * and flips.
 */
#include "platform/render/SpriteRenderer.h"

namespace Platform
{

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite)
{
    m_sprite = std::move(sprite);
    // Sliced and Tiled keep their own size when the sprite changes, and a null sprite leaves the
    // last size standing.
    if (m_sprite && m_drawMode == SpriteDrawMode::Simple)
    {
        m_size = m_sprite->Size();
    }
}

Bounds SpriteRenderer::GetBounds() const
{
    if (!m_sprite)
    {
        return Renderer::GetBounds();
    }
    Bounds local = m_sprite->GetBounds();
    if (m_drawMode != SpriteDrawMode::Simple)
    {
        // The sized rect sits around the pivot as the sprite's own rect does.
        const Vector2 pivot = m_sprite->Pivot();
        // Pivot (0, 0.5) with size (4, 2) puts the centre at (2, 0).
        local = Bounds(Vector3((0.5f - pivot.x) * m_size.x, (0.5f - pivot.y) * m_size.y, 0.0f),
                       Vector3(m_size.x, m_size.y, 0.0f));
    }
    // Mirroring about the pivot moves only the centre; the extents stay the same.
    if (m_flipX)
    {
        local.center.x = -local.center.x;
    }
    if (m_flipY)
    {
        local.center.y = -local.center.y;
    }
    return WorldBounds(local);
}

} // namespace Platform
