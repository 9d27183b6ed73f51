#pragma once
// Holds the mesh a mesh renderer on the same object draws.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/render/Mesh.h"

namespace Platform
{

struct MeshFilterValues
{
    std::shared_ptr<Mesh> m_mesh;

    friend bool operator==(const MeshFilterValues&, const MeshFilterValues&) = default;
};

class MeshFilter : public Component, private MeshFilterValues
{
public:
    MeshFilter() = default;
    // A copy shares the mesh; it makes its own on its first GetMesh.
    MeshFilter(const MeshFilter& other) : Component(other), MeshFilterValues(other) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }
    // This filter's own mesh: a copy of the shared one made on the first call, or a new empty
    // mesh when there is none.
    const std::shared_ptr<Mesh>& GetMesh();

private:
    bool m_ownsMesh{false};

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
