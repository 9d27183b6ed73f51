#pragma once
// A vertical band mesh under a BezierCurve: one row of vertices on the curve, one at bottomHeight
// (local y), and optionally a skin strip of skinThickness along the curve (above it when positive,
// below when negative). Rebuilt when created, when enabled and every frame, into one mesh that is
// reused, without allocating once the sizes have settled.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "uni/bezier/BezierCurve.h"

namespace UniUtilities
{

struct BezierCurve_2DMesh_HeightSurfaceValues
{
    enum class EVertexColorMode
    {
        None = 0,
        Uniform = 1,
        Gradient = 2,
    };
    Platform::Handle<BezierCurve> bezierCurve;
    float bottomHeight{0.0f};
    // Reverses the winding of every quad.
    bool flip{false};
    // 0: no skin.
    float skinThickness{0.0f};
    EVertexColorMode vertexColorMode{EVertexColorMode::None};
    Platform::Color uniformColor{Platform::Color::White()};
    Platform::Color skinColor{Platform::Color::White()};
    Platform::Color topColor{Platform::Color::White()};
    Platform::Color bottomColor{Platform::Color::Black()};

    friend bool operator==(const BezierCurve_2DMesh_HeightSurfaceValues&,
                           const BezierCurve_2DMesh_HeightSurfaceValues&) = default;
};

class BezierCurve_2DMesh_HeightSurface : public Platform::Behaviour,
                                         public BezierCurve_2DMesh_HeightSurfaceValues
{
public:
    static constexpr std::string_view MESH_NAME_SUFFIX = "_HeightSurface";

    BezierCurve_2DMesh_HeightSurface() = default;
    // A copy builds a mesh of its own.
    BezierCurve_2DMesh_HeightSurface(const BezierCurve_2DMesh_HeightSurface& other)
        : Platform::Behaviour(other), BezierCurve_2DMesh_HeightSurfaceValues(other)
    {
    }

    // Looked up on this object when created and every frame.
    Platform::Handle<Platform::MeshFilter> meshFilter;
    // Created on the first build, then cleared and refilled.
    std::shared_ptr<Platform::Mesh> mesh;

    // Nothing while the curve or the mesh filter is missing.
    void UpdateMesh();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    bool HasSkin() const { return skinThickness > 0.0f || skinThickness < 0.0f; }
    void FillVertices(int n);
    void FillColors(int n);

    std::vector<Platform::Vector3> m_curveVertices;
    std::vector<Platform::Vector3> m_vertices;
    std::vector<int> m_indices;
    std::vector<Platform::Color> m_colors;
};

} // namespace UniUtilities
