/*
 * Supplies what concrete renderers build on: copy-on-first-use materials, visibility, and the
 * conversion of local boxes to world space. Derived classes override GetBounds and HasContent, and
 * IsVisible picks up the latter.
 */
#include "platform/render/Renderer.h"

#include "platform/core/SceneObject.h"

namespace Platform
{

Renderer::Renderer(const Renderer& other) : Component(other), RendererValues(other) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    m_material = std::move(material);
    m_ownsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::GetMaterial()
{
    if (!m_ownsMaterial)
    {
        m_material = m_material ? Material::InstanceOf(*m_material) : Material::Create();
        m_ownsMaterial = true;
    }
    return m_material;
}

Bounds Renderer::GetBounds() const
{
    return Bounds(Owner() ? GetTransform().Position() : Vector3::Zero(), Vector3::Zero());
}

bool Renderer::IsVisible() const
{
    return IsActiveAndEnabled() && HasContent();
}

Bounds Renderer::WorldBounds(const Bounds& local) const
{
    if (!Owner())
    {
        return local;
    }
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    // Starts from a real corner, since a box begun at the origin would wrongly include the origin.
    Bounds world(m.MultiplyPoint3x4(min), Vector3::Zero());
    for (int corner = 1; corner < 8; ++corner)
    {
        // Each bit of corner picks max or min on one axis: 5 (binary 101) gives max.x, min.y,
        // max.z. All eight are needed because rotation can make any corner the extreme.
        const Vector3 p{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                        (corner & 4) ? max.z : min.z};
        world.Encapsulate(m.MultiplyPoint3x4(p));
    }
    return world;
}

} // namespace Platform
