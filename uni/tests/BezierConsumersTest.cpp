/*
 * Tests two components that turn a sampled Bezier curve into something else: an edge collider and
 * a filled ground mesh. Both find or receive a curve, take its computed vertices and build their
 * result while being added, so the curve and its vertex count must be set up first. The mesh is
 * also rebuilt when a frame is stepped. Results are compared with the curve's own vertices or with
 * the fixture's flat curve, whose rows and colours can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/math/Color32.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/MeshFilter.h"
#include "platform/testing/TestScene.h"
#include "uni/bezier/BezierCurve_2DCollider.h"
#include "uni/bezier/BezierCurve_2DMesh_HeightSurface.h"
#include "uni/tests/BezierScene.h"
#include "uni/tests/ExpectExactly.h"

using namespace Platform;
using UniTests::MakeCurve;
using UniUtilities::BezierCurve;
using UniUtilities::BezierCurve_2DCollider;
using UniUtilities::BezierCurve_2DMesh_HeightSurface;

using UniTests::ExpectExactly;

namespace
{

using ColorMode = BezierCurve_2DMesh_HeightSurface::EVertexColorMode;

TEST(BezierCurve_2DCollider, TheColliderFollowsTheSampledCurveInItsLocalSpace)
{
    SceneObject* ground = SceneObject::Create("Ground");
    ground->GetTransform().SetPosition({10.0f, 5.0f, 0.0f});
    BezierCurve& curve =
        MakeCurve(*ground, {{{10.0f, 5.0f, 0.0f}, std::nullopt, Vector3(11.0f, 7.0f, 0.0f)},
                            {{14.0f, 5.0f, 0.0f}, Vector3(13.0f, 7.0f, 0.0f), std::nullopt}});
    // Set before the collider link is added, because the points are built at that moment and no
    // frame is stepped here.
    curve.verticesBySegment = 5;
    auto* edge = ground->AddComponent<EdgeCollider2D>();
    auto* link = ground->AddComponent<BezierCurve_2DCollider>();
    EXPECT_EQ(link->bezierCurve.Get(), &curve);
    EXPECT_EQ(link->edgeCollider.Get(), edge);

    const std::vector<Vector3> vertices = curve.ComputeVertices();
    const std::vector<Vector2>& points = edge->Points();
    ASSERT_EQ(points.size(), 5u);
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        // The curve gives world positions while collider points are relative to the object at (10,
        // 5). The ends (10, 5) and (14, 5) therefore become (0, 0) and (4, 0).
        EXPECT_EQ(points[i], Vector2(vertices[i].x - 10.0f, vertices[i].y - 5.0f)) << i;
    }
    EXPECT_EQ(points.front(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(points.back(), Vector2(4.0f, 0.0f));
}

TEST(BezierCurve_2DCollider, WithoutItsComponentsNothingIsBuilt)
{
    LogCapture log;
    auto* link = SceneObject::Create("Bare")->AddComponent<BezierCurve_2DCollider>();
    EXPECT_EQ(log.Lines().size(), 1u);
    // With neither a curve nor an edge collider to work on, the update reports failure through its
    // return value.
    EXPECT_FALSE(link->UpdateCollider());
}

// A curve of two points sampled into eleven vertices along y = 2, from x = 0 to x = 10.
class HeightSurfaceTest : public testing::Test
{
protected:
    // Each call makes a new ground object and leaves the earlier ones in the scene, so meshes from
    // previous calls stay valid for comparison. m_curve follows the latest call only. The mesh
    // filter and curve are made before the surface, which builds its mesh as it is added.
    BezierCurve_2DMesh_HeightSurface& Build(float skin, ColorMode mode = ColorMode::None, bool flip = false)
    {
        SceneObject* ground = SceneObject::Create("Ground");
        ground->AddComponent<MeshFilter>();
        m_curve = &MakeCurve(*ground, {{{0.0f, 2.0f, 0.0f}}, {{10.0f, 2.0f, 0.0f}}});
        m_curve->verticesBySegment = 11;
        return *ground->AddComponentWith<BezierCurve_2DMesh_HeightSurface>(
            [&](BezierCurve_2DMesh_HeightSurface& s)
            {
                s.bezierCurve = m_curve;
                s.skinThickness = skin;
                s.bottomHeight = -1.0f;
                s.vertexColorMode = mode;
                s.flip = flip;
                s.uniformColor = Color(0.5f, 0.25f, 1.0f, 1.0f);
                s.skinColor = Color::Green();
                s.topColor = Color::Red();
                s.bottomColor = Color::Blue();
            });
    }

    BezierCurve* m_curve{nullptr};
};

TEST_F(HeightSurfaceTest, VertexAndIndexCountsWithAndWithoutSkin)
{
    struct Case
    {
        float skin;
        int vertices;
        std::size_t indices;
    };
    // Eleven samples in two rows make 22 vertices, and the 10 quads between them use 6 indices
    // each, 60 in all. A skin adds a third row and a second band, giving 33 and 120. Its sign
    // changes where the row lies, not the counts.
    for (const Case& c : {Case{0.0f, 22, 60}, Case{0.5f, 33, 120}, Case{-0.5f, 33, 120}})
    {
        SCOPED_TRACE(c.skin);
        const BezierCurve_2DMesh_HeightSurface& surface = Build(c.skin);
        ASSERT_TRUE(surface.mesh);
        EXPECT_EQ(surface.mesh->VertexCount(), c.vertices);
        EXPECT_EQ(surface.mesh->Triangles().size(), c.indices);
    }
}

TEST_F(HeightSurfaceTest, RowsOfTheBand)
{
    const Mesh& plain = *Build(0.0f).mesh;
    const std::vector<Vector3> curve = m_curve->ComputeVertices();
    ASSERT_EQ(curve.size(), 11u);
    // Rows are stored one after another from top to bottom, 11 vertices each, so sample i of row r
    // is at r * 11 + i. The bottom row is flat at bottomHeight, whatever the curve's height.
    ExpectExactly(plain.Vertices()[0], {0.0f, 2.0f, 0.0f});
    ExpectExactly(plain.Vertices()[10], {10.0f, 2.0f, 0.0f});
    ExpectExactly(plain.Vertices()[11], {0.0f, -1.0f, 0.0f});
    ExpectExactly(plain.Vertices()[21], {10.0f, -1.0f, 0.0f});

    // A positive skin lies above the curve, a negative one below it.
    const Vector3 v = curve[3];
    const Mesh& above = *Build(0.5f).mesh;
    ExpectExactly(above.Vertices()[3], {v.x, v.y + 0.5f, v.z});
    ExpectExactly(above.Vertices()[11 + 3], v);
    ExpectExactly(above.Vertices()[22 + 3], {v.x, -1.0f, v.z});
    const Mesh& below = *Build(-0.5f).mesh;
    ExpectExactly(below.Vertices()[3], v);
    ExpectExactly(below.Vertices()[11 + 3], {v.x, v.y - 0.5f, v.z});
    ExpectExactly(below.Vertices()[22 + 3], {v.x, -1.0f, v.z});
}

TEST_F(HeightSurfaceTest, QuadsFaceTheCameraUnlessFlipped)
{
    const Mesh& front = *Build(0.0f).mesh;
    const std::vector<int> firstQuad(front.Triangles().begin(), front.Triangles().begin() + 6);
    // Vertices 0 and 1 are on the top row, with 11 and 12 directly below them. Flipping swaps the
    // last two corners of each triangle, which reverses the winding, and the normals have to turn
    // with it.
    EXPECT_EQ(firstQuad, (std::vector<int>{0, 1, 11, 11, 1, 12}));
    ExpectExactly(front.Normals()[0], Vector3::Back());

    const Mesh& back = *Build(0.0f, ColorMode::None, true).mesh;
    const std::vector<int> flipped(back.Triangles().begin(), back.Triangles().begin() + 6);
    EXPECT_EQ(flipped, (std::vector<int>{0, 11, 1, 11, 12, 1}));
    ExpectExactly(back.Normals()[0], Vector3::Forward());
}

TEST_F(HeightSurfaceTest, VertexColours)
{
    EXPECT_TRUE(Build(0.0f).mesh->Colors().empty());

    // The expected colour goes through Color32 because eight-bit channels cannot hold 0.5 exactly.
    // Comparing with the unrounded colour would fail.
    const Color uniform = Color32(Color(0.5f, 0.25f, 1.0f, 1.0f));
    for (const Color& c : Build(0.0f, ColorMode::Uniform).mesh->Colors())
    {
        EXPECT_EQ(c, uniform);
    }

    const std::vector<Color>& gradient = Build(0.0f, ColorMode::Gradient).mesh->Colors();
    ASSERT_EQ(gradient.size(), 22u);
    // Index 10 ends the top row and 11 starts the bottom one, so the colour changes between rows
    // and not along them.
    EXPECT_EQ(gradient[10], Color::Red());
    EXPECT_EQ(gradient[11], Color::Blue());

    for (float skin : {0.5f, -0.5f})
    {
        const std::vector<Color>& skinned = Build(skin, ColorMode::Gradient).mesh->Colors();
        ASSERT_EQ(skinned.size(), 33u);
        // Indices 0, 11 and 32 fall in the first, second and third rows. The upper row takes the
        // skin colour for either sign, and the gradient runs over the two rows beneath it.
        EXPECT_EQ(skinned[0], Color::Green());
        EXPECT_EQ(skinned[11], Color::Red());
        EXPECT_EQ(skinned[32], Color::Blue());
    }

    for (const Color& c : Build(0.0f, static_cast<ColorMode>(3)).mesh->Colors())
    {
        EXPECT_EQ(c, Color::Clear());
    }
}

TEST_F(HeightSurfaceTest, RebuildsIntoTheSameMeshEveryFrame)
{
    BezierCurve_2DMesh_HeightSurface& surface = Build(0.0f);
    // Holding the pointer lets the test show that the rebuild refills this mesh instead of
    // replacing it, so the mesh filter keeps showing the right one.
    const std::shared_ptr<Mesh> mesh = surface.mesh;
    EXPECT_EQ(mesh->Name(), "Ground_HeightSurface");
    EXPECT_EQ(surface.meshFilter->SharedMesh(), mesh);

    m_curve->points.back()->GetTransform().SetPosition({20.0f, 2.0f, 0.0f});
    Testing::StepFrames(1);
    EXPECT_EQ(surface.mesh, mesh);
    ExpectExactly(mesh->Vertices()[10], {20.0f, 2.0f, 0.0f});
    EXPECT_EQ(mesh->Name(), "Ground_HeightSurface");
}

TEST_F(HeightSurfaceTest, ACopyBuildsAMeshOfItsOwn)
{
    BezierCurve_2DMesh_HeightSurface& surface = Build(0.0f);
    SceneObject* copy = SceneObject::Instantiate(surface.GetSceneObject());
    auto* copied = copy->GetComponent<BezierCurve_2DMesh_HeightSurface>();
    ASSERT_TRUE(copied->mesh);
    // If the copy kept the original's mesh, each rebuild of one would overwrite the shape of the
    // other. Both mesh filters must also point to their own surface's mesh.
    EXPECT_NE(copied->mesh, surface.mesh);
    EXPECT_EQ(copied->mesh->VertexCount(), 22);
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->SharedMesh(), copied->mesh);
    EXPECT_EQ(surface.meshFilter->SharedMesh(), surface.mesh);
}

TEST_F(HeightSurfaceTest, NothingWithoutACurve)
{
    SceneObject* ground = SceneObject::Create("Ground");
    ground->AddComponent<MeshFilter>();
    auto* surface = ground->AddComponent<BezierCurve_2DMesh_HeightSurface>();
    // The frame gives the update a chance to run without a curve. It must leave both the surface
    // and the mesh filter without a mesh.
    Testing::StepFrames(1);
    EXPECT_FALSE(surface->mesh);
    EXPECT_FALSE(ground->GetComponent<MeshFilter>()->SharedMesh());
}

TEST_F(HeightSurfaceTest, ACurveOfOnePointGivesAnEmptyMesh)
{
    BezierCurve_2DMesh_HeightSurface& surface = Build(0.5f);
    // A full mesh exists before the point is removed. One point has no segment to sample, and the
    // update must empty that mesh rather than leave the old shape in it.
    m_curve->points.pop_back();
    surface.UpdateMesh();
    EXPECT_EQ(surface.mesh->VertexCount(), 0);
    EXPECT_TRUE(surface.mesh->Triangles().empty());
}

} // namespace
