/*
 * Builds the box, square and ball meshes on first request and hands the same mesh back from the
 * resource registry afterwards. Each accessor gives Kept a path and a builder; the builder works
 * out vertices and index triples, and Finish turns them into a mesh with normals. Materials are
 * not shared this way: Plain makes a new one on each call.
 */
#include "tile_maze/scenes/Shapes.h"

#include <cmath>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

using namespace Platform;

namespace
{
constexpr const char* BOX_PATH = "tile_maze/Meshes/Box";
constexpr const char* SQUARE_PATH = "tile_maze/Meshes/Square";
constexpr const char* BALL_PATH = "tile_maze/Meshes/Ball";
constexpr int BALL_RINGS = 8;
constexpr int BALL_SEGMENTS = 12;

// Meshes live with the other assets, so a test reset drops them too.
const std::shared_ptr<Mesh>& Kept(const char* path, std::shared_ptr<Mesh> (*build)())
{
    // The builder runs only while the path has no asset, so the first request after a reset builds
    // the mesh again.
    if (!Resources::LoadAsset<std::shared_ptr<Mesh>>(path))
    {
        Resources::RegisterAsset(path, std::make_shared<std::shared_ptr<Mesh>>(build()));
    }
    // Refers to the pointer inside the registered asset, not to a copy, so code that keeps the
    // mesh across a reset must copy the shared_ptr.
    return *Resources::LoadAsset<std::shared_ptr<Mesh>>(path);
}

std::shared_ptr<Mesh> Finish(const char* name, const std::vector<Vector3>& vertices,
                             const std::vector<int>& triangles)
{
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> BuildBox()
{
    // Corners by bit: 1 = +x, 2 = +y, 4 = +z.
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
    {
        corners.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    }
    // Each face as four corners, clockwise seen from outside.
    constexpr int FACES[6][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0},
                                 {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}};
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (const auto& face : FACES)
    {
        // Each face gets four vertices of its own, 24 in all, so that normals are not averaged
        // across the edges and the faces shade flat. The second face starts at first = 4 and adds
        // the triangles 4 5 6 and 4 6 7.
        const int first = static_cast<int>(vertices.size());
        for (int corner : face)
        {
            vertices.push_back(corners[static_cast<std::size_t>(corner)]);
        }
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return Finish("Box", vertices, triangles);
}

std::shared_ptr<Mesh> BuildSquare()
{
    const std::vector<Vector3> vertices{
        {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
    return Finish("Square", vertices, {0, 1, 2, 0, 2, 3});
}

std::shared_ptr<Mesh> BuildBall()
{
    std::vector<Vector3> vertices;
    // Both poles are included, so 8 bands need 9 rings, 108 vertices in all; the 12 points of a
    // pole ring coincide.
    for (int ring = 0; ring <= BALL_RINGS; ++ring)
    {
        const float polar = Mathf::PI * static_cast<float>(ring) / BALL_RINGS;
        for (int segment = 0; segment < BALL_SEGMENTS; ++segment)
        {
            const float azimuth = 2.0f * Mathf::PI * static_cast<float>(segment) / BALL_SEGMENTS;
            vertices.push_back({0.5f * std::sin(polar) * std::cos(azimuth), 0.5f * std::cos(polar),
                                0.5f * std::sin(polar) * std::sin(azimuth)});
        }
    }
    std::vector<int> triangles;
    for (int ring = 0; ring < BALL_RINGS; ++ring)
    {
        for (int segment = 0; segment < BALL_SEGMENTS; ++segment)
        {
            // a and b are neighbours on one ring, with c and d below them. The modulo closes the
            // ring: at ring 0, segment 11, a = 11, b = 0, c = 23 and d = 12.
            const int a = ring * BALL_SEGMENTS + segment;
            const int b = ring * BALL_SEGMENTS + (segment + 1) % BALL_SEGMENTS;
            const int c = a + BALL_SEGMENTS;
            const int d = b + BALL_SEGMENTS;
            triangles.insert(triangles.end(), {a, b, d, a, d, c});
        }
    }
    return Finish("Ball", vertices, triangles);
}
} // namespace

namespace Shapes
{
const std::shared_ptr<Mesh>& Box()
{
    return Kept(BOX_PATH, &BuildBox);
}

const std::shared_ptr<Mesh>& Square()
{
    return Kept(SQUARE_PATH, &BuildSquare);
}

const std::shared_ptr<Mesh>& Ball()
{
    return Kept(BALL_PATH, &BuildBall);
}

std::shared_ptr<Material> Plain(const char* name, const Color& color)
{
    auto material = Material::Create(Material::DEFAULT_SHADER, name);
    material->SetMainColor(color);
    return material;
}
} // namespace Shapes
