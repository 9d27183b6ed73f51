#pragma once
// Draws the mesh of the mesh filter on its object with its material.

#include "platform/render/Renderer.h"

namespace Platform
{

class Mesh;

class MeshRenderer : public Renderer
{
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    // The mesh filter's mesh on this object, or nullptr.
    const Mesh* DrawnMesh() const;
    Bounds GetBounds() const override;

protected:
    bool HasContent() const override;
};

} // namespace Platform
