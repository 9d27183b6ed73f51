/*
 * Tests sorting orders against a half-open range, so equal back and front orders match nothing,
 * and takes world bounds from the sprite.
 */
#include "platform/render/SpriteMask.h"

namespace Platform
{

bool SpriteMask::AppliesToOrder(int sortingOrder) const
{
    return !m_customRange || (sortingOrder > m_backOrder && sortingOrder <= m_frontOrder);
}

Bounds SpriteMask::GetBounds() const
{
    return m_sprite ? WorldBounds(m_sprite->GetBounds()) : Renderer::GetBounds();
}

} // namespace Platform
