/*
 * Builds cubes from code: one mesh is computed on first use and shared by every cube, while the
 * material is looked up by name for each one. A cube's material comes from the registered assets,
 * so an asset has to be registered before the cube that names it is created. An empty or unknown
 * name leads to one shared grey material, so a cube always gets something to draw with.
 */
#include "shell/hub/Primitives.h"

#include <array>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

using namespace Platform;

namespace
{
constexpr const char* CUBE_MESH_NAME = "Cube";
constexpr const char* DEFAULT_MATERIAL_NAME = "Default-Cube";
constexpr const char* MISSING_MATERIAL = "No material is registered under ";
constexpr Color DEFAULT_CUBE_COLOR{0.6f, 0.6f, 0.6f, 1.0f};

std::shared_ptr<Mesh> BuildUnitCube()
{
    // Outward normal of each face and the direction that is up for someone facing it.
    constexpr std::array<std::array<Vector3, 2>, 6> FACES{{
        {{{0, 0, -1}, {0, 1, 0}}},
        {{{0, 0, 1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 1, 0}}},
        {{{1, 0, 0}, {0, 1, 0}}},
        {{{0, 1, 0}, {0, 0, 1}}},
        {{{0, -1, 0}, {0, 0, -1}}},
    }};
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (const auto& [normal, up] : FACES)
    {
        // Pointing up and into the face gives the viewer's right. For normal (0, 0, -1) and up (0,
        // 1, 0) the cross product is (1, 0, 0), and the first corner becomes (-0.5, -0.5, -0.5).
        const Vector3 right = Vector3::Cross(up, normal * -1.0f);
        const Vector3 centre = normal * 0.5f;
        const Vector3 u = right * 0.5f;
        const Vector3 v = up * 0.5f;
        // Taken before the four corners are added, so it is the index of this face's first corner.
        // The second face starts at 4 and yields triangles 4, 5, 6 and 4, 6, 7.
        const int first = static_cast<int>(vertices.size());
        // Bottom-left, top-left, top-right, bottom-right as seen from outside: clockwise.
        vertices.insert(vertices.end(), {centre - u - v, centre - u + v, centre + u + v, centre + u - v});
        // Corners are not shared between faces, because each needs the normal of its own face for
        // flat shading.
        normals.insert(normals.end(), 4, normal);
        uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    auto mesh = std::make_shared<Mesh>(CUBE_MESH_NAME);
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(triangles);
    return mesh;
}

const std::shared_ptr<Material>& DefaultMaterial()
{
    // Built once, on the first request. Every cube that falls back gets this same object, so a
    // later colour change shows on all of them.
    static const std::shared_ptr<Material> s_material = []
    {
        auto material = Material::Create(Material::DEFAULT_SHADER, DEFAULT_MATERIAL_NAME);
        material->SetMainColor(DEFAULT_CUBE_COLOR);
        return material;
    }();
    return s_material;
}

std::shared_ptr<Material> MaterialNamed(const std::string& name)
{
    if (name.empty())
    {
        return DefaultMaterial();
    }
    if (std::shared_ptr<const Material> found = Resources::LoadAsset<Material>(name))
    {
        // A material asset is shared by every renderer that draws with it, as designed.
        return std::const_pointer_cast<Material>(found);
    }
    Log::Warning(MISSING_MATERIAL + name);
    return DefaultMaterial();
}
} // namespace

namespace Primitives
{

const std::shared_ptr<Mesh>& UnitCubeMesh()
{
    static const std::shared_ptr<Mesh> s_mesh = BuildUnitCube();
    return s_mesh;
}

SceneObject* CreateCube(std::string_view name, const std::string& material)
{
    SceneObject* cube = SceneObject::Create(name);
    cube->AddComponent<MeshFilter>()->SetSharedMesh(UnitCubeMesh());
    cube->AddComponent<MeshRenderer>()->SetSharedMaterial(MaterialNamed(material));
    cube->AddComponent<BoxCollider>();
    return cube;
}

} // namespace Primitives
