/*
 * Stores blend shape weights in a list that grows on demand, and derives world bounds from the
 * undeformed mesh's box.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <string>

#include "platform/core/Log.h"

namespace Platform
{

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_weights.size()))
    {
        return 0.0f;
    }
    return m_weights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    // The upper limit also caps how far a single call can grow the list.
    if (index < 0 || index >= MAX_BLEND_SHAPES)
    {
        Log::Error("Blend shape index " + std::to_string(index) + " is out of range on \"" + GetName() +
                   "\".");
        return;
    }
    if (index >= static_cast<int>(m_weights.size()))
    {
        // Skipped indices are filled with 0: setting index 5 on a list of two makes it six long,
        // with 2 to 4 at 0.
        m_weights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    }
    m_weights[static_cast<std::size_t>(index)] = weight;
}

Bounds SkinnedMeshRenderer::GetBounds() const
{
    return m_mesh ? WorldBounds(m_mesh->GetBounds()) : Renderer::GetBounds();
}

} // namespace Platform
