/*
 * Holds the filter's mesh: GetMesh replaces a shared mesh with a private copy once, and
 * SetSharedMesh ends that ownership.
 */
#include "platform/render/MeshFilter.h"

namespace Platform
{

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_mesh = std::move(mesh);
    m_ownsMesh = false;
}

const std::shared_ptr<Mesh>& MeshFilter::GetMesh()
{
    if (!m_ownsMesh)
    {
        m_mesh = m_mesh ? std::make_shared<Mesh>(*m_mesh) : std::make_shared<Mesh>();
        m_ownsMesh = true;
    }
    return m_mesh;
}

} // namespace Platform
