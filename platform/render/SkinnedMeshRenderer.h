#pragma once
// Draws its own mesh deformed by blend shapes. Weights run from 0 to 100 per blend shape index;
// an index the mesh does not name still keeps its weight, so a stand-in mesh works.

#include <memory>
#include <vector>

#include "platform/core/DesignerValues.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace Platform
{

struct SkinnedMeshRendererValues
{
    std::shared_ptr<Mesh> m_mesh;
    std::vector<float> m_weights;

    friend bool operator==(const SkinnedMeshRendererValues&, const SkinnedMeshRendererValues&) = default;
};

class SkinnedMeshRenderer : public Renderer, private SkinnedMeshRendererValues
{
public:
    static constexpr int MAX_BLEND_SHAPES = 64;

    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) : Renderer(other), SkinnedMeshRendererValues(other)
    {
    }

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    // 0 for an index never set; indices outside 0..MAX_BLEND_SHAPES-1 are ignored (logged).
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Bounds GetBounds() const override;

protected:
    bool HasContent() const override { return m_mesh && !m_mesh->Triangles().empty(); }

private:
    friend struct Platform::DesignerAccess;
};

} // namespace Platform
