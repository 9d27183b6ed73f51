/*
 * Checks the mesh helpers from raw index writing up to complete quads and triangles, and then the
 * tangent, colour and copy utilities that work on finished meshes. The shapes are built in a frame
 * of three vectors chosen by the creation axis: one for width, one for height and one for the
 * facing direction. Back-facing quads serve as input for many of the later tests because their
 * coordinates and normals are easy to predict. The final test leaves meshes and checks a component
 * that carries one element's alpha over to a canvas group once per frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Image.h"
#include "uni/mesh/LinkCanvasRendererAlphaToCanvasGroupAlpha.h"
#include "uni/mesh/ProceduralMeshUtility.h"
#include "uni/mesh/SkarnMeshColorUtility.h"
#include "uni/mesh/SkarnMeshCopyUtility.h"
#include "uni/mesh/SkarnMeshTangentUtility.h"
#include "uni/mesh/SkarnQuadMeshUtility.h"
#include "uni/mesh/SkarnTriangleMeshUtility.h"
#include "uni/tests/ExpectExactly.h"

using namespace Platform;
using namespace Skarn;

using UniTests::ExpectExactly;

namespace
{

// The fatal size check protects the indexing below, but it ends just this helper: the calling test
// goes on after a failure.
void ExpectVertices(const Mesh& mesh, const std::vector<Vector3>& expected)
{
    ASSERT_EQ(mesh.Vertices().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        ExpectExactly(mesh.Vertices()[i], expected[i]);
    }
}

void ExpectNormals(const Mesh& mesh, Vector3 normal)
{
    // Without this check a mesh that has vertices but no normals would pass, as the loop would
    // have nothing to compare.
    ASSERT_EQ(mesh.Normals().size(), mesh.Vertices().size());
    for (const Vector3& n : mesh.Normals())
    {
        ExpectExactly(n, normal);
    }
}

TEST(ProceduralMeshUtility, QuadsAndTrianglesIntoALine)
{
    struct Case
    {
        bool flip;
        std::vector<int> indices;
    };
    // The corners 4 to 7 are shifted by 10 to 14 to 17. Unflipped, the triangles are (14, 15, 17)
    // and (17, 15, 16), sharing the diagonal 15-17. Flipping swaps the last two indices of each
    // triangle, which reverses the side it faces.
    for (const Case& c : {Case{false, {14, 15, 17, 17, 15, 16}}, Case{true, {14, 17, 15, 17, 16, 15}}})
    {
        std::vector<int> indices;
        ProceduralMeshUtility::AddQuad(indices, 4, 5, 6, 7, 10, c.flip);
        EXPECT_EQ(indices, c.indices) << c.flip;
    }
    // The 9 must survive, since the vector forms append. The quad then uses corners 0 to 3, and
    // the flipped triangle 1, 2, 3 shifted by 1 becomes 2, 4, 3.
    std::vector<int> indices{9};
    ProceduralMeshUtility::AddQuad(indices, 0, false);
    ProceduralMeshUtility::AddTriangle(indices, 1, 2, 3, 1, true);
    EXPECT_EQ(indices, (std::vector<int>{9, 0, 1, 3, 3, 1, 2, 2, 4, 3}));
}

TEST(ProceduralMeshUtility, ArrayFormsWriteAtTheStartIndexAndAdvanceIt)
{
    std::array<int, 12> indices{};
    // The start is an in-out argument: it moves on by 3 for a triangle and 6 for a quad, so calls
    // can be chained.
    int start = 6;
    EXPECT_TRUE(ProceduralMeshUtility::AddTriangle(indices, start, 1, 2, 3, 0, false));
    EXPECT_EQ(start, 9);
    EXPECT_EQ(indices, (std::array<int, 12>{0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0}));

    start = 0;
    EXPECT_TRUE(ProceduralMeshUtility::AddQuad(indices, start, 2, true));
    EXPECT_EQ(start, 6);
    // Corners 2 to 5 are written flipped into the first six places; the triangle from the previous
    // call stays behind them.
    EXPECT_EQ(indices, (std::array<int, 12>{2, 5, 3, 5, 4, 3, 1, 2, 3, 0, 0, 0}));
}

TEST(ProceduralMeshUtility, AnArrayWithoutRoomIsLeftAlone)
{
    // Eight places hold a quad from start 2 at the latest and a triangle from start 5 at the
    // latest. Every row is past its limit or negative, so every write is refused.
    std::array<int, 8> indices{};
    struct Case
    {
        int start;
        bool quad;
    };
    for (const Case& c : {Case{6, true}, Case{3, true}, Case{6, false}, Case{8, false}, Case{-1, false}})
    {
        SCOPED_TRACE(c.start);
        // Made anew for each case, so the count of one line below belongs to that case alone.
        LogCapture log;
        int start = c.start;
        const bool written = c.quad ? ProceduralMeshUtility::AddQuad(indices, start, 0, 1, 2, 3, 0, false)
                                    : ProceduralMeshUtility::AddTriangle(indices, start, 0, 1, 2, 0, false);
        EXPECT_EQ(written, c.quad ? c.start <= 2 : c.start >= 0 && c.start <= 5);
        if (!written)
        {
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(log.Lines().size(), 1u);
        }
    }
    // A quad cut off from start 3, or a triangle from start 6, would have left a 1 in this last
    // place.
    EXPECT_EQ(indices[7], 0);
}

TEST(SkarnMeshCreationUtility, AxisFrames)
{
    // The entries are the width direction, the height direction and the direction faced, in that
    // order.
    const auto back = SkarnMeshCreationUtility::GetMeshCreationAxisVectors(EMeshCreationAxis::Back);
    ExpectExactly(back[0], Vector3::Right());
    ExpectExactly(back[1], Vector3::Up());
    ExpectExactly(back[2], Vector3::Back());
    const auto left = SkarnMeshCreationUtility::GetMeshCreationAxisVectors(EMeshCreationAxis::Left);
    ExpectExactly(left[0], Vector3::Back());
    ExpectExactly(left[2], Vector3::Left());
    // An unknown axis falls back to the frame of Up, whose height runs along Forward.
    const auto unknown =
        SkarnMeshCreationUtility::GetMeshCreationAxisVectors(static_cast<EMeshCreationAxis>(9));
    ExpectExactly(unknown[1], Vector3::Forward());
    ExpectExactly(unknown[2], Vector3::Up());
    ExpectExactly(SkarnMeshCreationUtility::GetMeshCreationAxisVector(EMeshCreationAxis::Down),
                  Vector3::Down());
    ExpectExactly(SkarnMeshCreationUtility::GetMeshCreationAxisVector(static_cast<EMeshCreationAxis>(9)),
                  Vector3::Up());
}

TEST(SkarnQuadMeshUtility, QuadsFacingTheirAxis)
{
    const auto back = SkarnQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Back);
    ExpectVertices(*back,
                   {{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}});
    // Both triangles share the diagonal from corner 0 to corner 2, unlike those of AddQuad. With
    // this winding the cross product of the edges points along negative z, which is the normal
    // expected below.
    EXPECT_EQ(back->Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    ExpectNormals(*back, {0.0f, 0.0f, -1.0f});
    EXPECT_EQ(back->UVs(), (std::vector<Vector2>{{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}));
    ExpectExactly(back->GetBounds().Size(), {1.0f, 1.0f, 0.0f});

    const auto up = SkarnQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Up, {2.0f, 4.0f});
    // For Up the width of 2 lies along x and the height of 4 along z, giving -1 to 1 and -2 to 2
    // with y at 0.
    ExpectVertices(*up, {{-1.0f, 0.0f, -2.0f}, {-1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, -2.0f}});
    ExpectNormals(*up, {0.0f, 1.0f, 0.0f});

    // The values 0 to 5 cover the six directions; this ties the winding of each quad to the axis
    // it is meant to face.
    for (int axis = 0; axis < 6; ++axis)
    {
        const auto a = static_cast<EMeshCreationAxis>(axis);
        ExpectNormals(*SkarnQuadMeshUtility::CreateQuadMesh(a),
                      SkarnMeshCreationUtility::GetMeshCreationAxisVector(a));
    }
}

TEST(SkarnQuadMeshUtility, TheOffsetMovesTheQuadInItsOwnPlane)
{
    const auto right =
        SkarnQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Right, {1.0f, 1.0f}, {2.0f, 3.0f});
    // Facing right, width runs along z and height along y. The offset (2, 3) therefore moves the
    // centre to z 2 and y 3, and x stays 0.
    ExpectVertices(*right, {{0.0f, 2.5f, 1.5f}, {0.0f, 3.5f, 1.5f}, {0.0f, 3.5f, 2.5f}, {0.0f, 2.5f, 2.5f}});
}

TEST(SkarnTriangleMeshUtility, TrianglesFacingTheirAxis)
{
    const auto equilateral =
        SkarnTriangleMeshUtility::CreateTriangleMesh(ETriangleType::Equilateral, EMeshCreationAxis::Back);
    // The corners lie on a circle of radius 0.5 around the origin: the tip at 0.5, the base at
    // -0.25 and a half width of 0.5 * cos(30 degrees) = 0.4330127. The bounding box is thus not
    // centred on the origin.
    ExpectVertices(*equilateral,
                   {{-0.4330127f, -0.25f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.4330127f, -0.25f, 0.0f}});
    EXPECT_EQ(equilateral->Triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(equilateral->UVs(), (std::vector<Vector2>{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}));
    ExpectNormals(*equilateral, Vector3::Back());

    const auto isoceles = SkarnTriangleMeshUtility::CreateTriangleMesh(ETriangleType::Isoceles,
                                                                       EMeshCreationAxis::Back, {2.0f, 2.0f});
    // This type fills the given size instead: base 2 and height 2, centred on the origin.
    ExpectVertices(*isoceles, {{-1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}});

    // Any other type is the equilateral one; a quad made into a triangle keeps nothing of the quad.
    Mesh mesh;
    SkarnQuadMeshUtility::MakeIntoAQuadMesh(mesh, EMeshCreationAxis::Back);
    LogCapture log;
    SkarnTriangleMeshUtility::MakeIntoATriangleMesh(static_cast<ETriangleType>(5), mesh,
                                                    EMeshCreationAxis::Back);
    // Going from four vertices to three must not log anything about the quad's old indices.
    EXPECT_TRUE(log.Lines().empty());
    ExpectVertices(mesh, equilateral->Vertices());
    EXPECT_EQ(mesh.UVs().size(), 3u);
}

TEST(SkarnMeshTangentUtility, TheBackQuadHasOneMirroredTangent)
{
    const auto quad = SkarnQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Back);
    // Copied before the call, so that the comparison below is with the earlier values and not with
    // the mesh itself.
    const std::vector<Vector3> normals = quad->Normals();
    SkarnMeshTangentUtility::CalculateMeshTangents(*quad);
    const std::vector<Vector4>& tangents = quad->Tangents();
    ASSERT_EQ(tangents.size(), 4u);
    EXPECT_EQ(quad->Normals(), normals) << "the normals are left alone";
    for (const Vector4& t : tangents)
    {
        EXPECT_EQ(t.x, 1.0f);
        EXPECT_EQ(t.y, 0.0f);
        EXPECT_EQ(t.z, 0.0f);
        // The tangent follows increasing u, which is +x. Normal cross tangent is (0, 0, -1) x (1,
        // 0, 0) = (0, -1, 0), opposite to increasing v, hence the sign -1 in w.
        EXPECT_EQ(t.w, -1.0f);
    }
}

TEST(SkarnMeshTangentUtility, ATriangleWithCoincidentUvsContributesNothing)
{
    Mesh mesh;
    const std::vector<Vector3> vertices{{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    mesh.SetVertices(vertices);
    // Equal coordinates span no area in texture space, so no tangent direction can be derived from
    // this triangle.
    mesh.SetUVs(std::vector<Vector2>(3, Vector2(0.5f, 0.5f)));
    mesh.SetTriangles(std::vector<int>{0, 1, 2});
    mesh.RecalculateNormals();
    SkarnMeshTangentUtility::CalculateMeshTangents(mesh);
    const std::vector<Vector4>& tangents = mesh.Tangents();
    ASSERT_EQ(tangents.size(), 3u);
    for (std::size_t i = 0; i < tangents.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Taking the Vector4 as a Vector3 drops w, which holds the sign and would distort the
        // length.
        const Vector3 t = tangents[i];
        EXPECT_FLOAT_EQ(t.Magnitude(), 1.0f);
        // Even with nothing contributed, each vertex must get a unit vector at right angles to its
        // normal, with w 1, and not zeros or NaN.
        EXPECT_EQ(Vector3::Dot(t, mesh.Normals()[i]), 0.0f);
        EXPECT_EQ(tangents[i].w, 1.0f);
    }
}

TEST(SkarnMeshTangentUtility, AMeshWithoutUvsOrNormalsGetsNone)
{
    Mesh mesh;
    // Three vertices and a triangle exist, but no normals or texture coordinates; the call logs
    // one line and leaves the tangents empty.
    mesh.SetVertices(std::vector<Vector3>(3));
    mesh.SetTriangles(std::vector<int>{0, 1, 2});
    LogCapture log;
    SkarnMeshTangentUtility::CalculateMeshTangents(mesh);
    EXPECT_TRUE(mesh.Tangents().empty());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(SkarnMeshColorUtility, Setters)
{
    const auto quad = SkarnQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Back);
    SkarnMeshColorUtility::SetVertexColorAlpha(quad.get(), 0.25f);
    // The quad had no colours yet; setting the alpha gives it white ones first.
    EXPECT_EQ(quad->Colors(), std::vector<Color>(4, Color(1.0f, 1.0f, 1.0f, 0.25f)));

    SkarnMeshColorUtility::SetVertexColorIntensity(quad.get(), 0.5f);
    // Intensity replaces red, green and blue and keeps the alpha of 0.25 set before.
    EXPECT_EQ(quad->Colors(), std::vector<Color>(4, Color(0.5f, 0.5f, 0.5f, 0.25f)));

    SkarnMeshColorUtility::SetVertexColor(*quad, Color::Red());
    EXPECT_EQ(quad->Colors(), std::vector<Color>(4, Color::Red()));

    std::vector<Color> buffer = SkarnMeshColorUtility::CreateVertexColorBuffer(*quad);
    // The buffer takes its length from the mesh but not its colours: it starts clear although the
    // mesh is red.
    EXPECT_EQ(buffer, std::vector<Color>(4, Color::Clear()));
    SkarnMeshColorUtility::SetVertexColor(*quad, Color::Blue(), buffer);
    // The overload with a buffer fills the caller's vector as well as the mesh, so the vector can
    // be used again.
    EXPECT_EQ(buffer, std::vector<Color>(4, Color::Blue()));
    EXPECT_EQ(quad->Colors(), buffer);

    const auto plain = SkarnQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Up);
    SkarnMeshColorUtility::SetVertexColorIntensity(plain.get(), 0.5f);
    // Unlike the alpha setter, the intensity setter does not create colours on a mesh that has
    // none.
    EXPECT_TRUE(plain->Colors().empty());
    // Both pointer forms must accept null and simply return.
    SkarnMeshColorUtility::SetVertexColorAlpha(nullptr, 0.5f);
    SkarnMeshColorUtility::SetVertexColorIntensity(nullptr, 0.5f);
}

TEST(SkarnMeshCopyUtility, EveryChannelAndSubMeshIsCopied)
{
    Mesh source("Skinned");
    // The fifth vertex lies outside the quad, so the line sub-mesh and the bounds depend on data
    // that the triangles do not use.
    const std::vector<Vector3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}};
    source.SetVertices(vertices);
    source.SetUVs(std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5f, 0.5f}});
    source.SetUV2s(
        std::vector<Vector2>{{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}, {0.7f, 0.8f}, {0.9f, 1.0f}});
    source.SetColors32(std::vector<Color32>{
        {255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {1, 2, 3, 4}, {200, 100, 50, 25}});
    source.SetNormals(std::vector<Vector3>(5, Vector3::Back()));
    source.SetTangents(
        std::vector<Vector4>{{1, 0, 0, -1}, {1, 0, 0, 1}, {0, 1, 0, -1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    source.SetBoneWeights(std::vector<BoneWeight>{{0, 1, 0, 0, 0.75f, 0.25f, 0, 0},
                                                  {1, 0, 0, 0, 1, 0, 0, 0},
                                                  {2, 3, 1, 0, 0.5f, 0.25f, 0.25f, 0},
                                                  {0, 0, 0, 0, 1, 0, 0, 0},
                                                  {3, 2, 1, 0, 0.4f, 0.3f, 0.2f, 0.1f}});
    source.SetBindPoses(std::vector<Matrix4x4>{Matrix4x4::Identity(),
                                               Matrix4x4::Translate({1.0f, 2.0f, 3.0f}),
                                               Matrix4x4::Scale({2.0f, 2.0f, 2.0f})});
    // The count comes first so that sub-meshes 1 and 2 exist when their indices are set.
    source.SetSubMeshCount(3);
    ASSERT_TRUE(source.SetIndices(std::vector<int>{0, 1, 2, 0, 2, 3}, MeshTopology::Triangles, 0));
    ASSERT_TRUE(source.SetIndices(std::vector<int>{3, 4}, MeshTopology::Lines, 1));
    ASSERT_TRUE(source.SetIndices(std::vector<int>{0, 1, 2, 3}, MeshTopology::Quads, 2));

    Mesh target("Old");
    // The target starts with another mesh's data, so anything left over from it would show in the
    // comparisons.
    SkarnQuadMeshUtility::MakeIntoAQuadMesh(target, EMeshCreationAxis::Up);
    SkarnMeshCopyUtility::CopyMesh(&source, target);
    EXPECT_EQ(target.Name(), "Skinned");
    EXPECT_EQ(target.Vertices(), source.Vertices());
    EXPECT_EQ(target.UVs(), source.UVs());
    EXPECT_EQ(target.UV2s(), source.UV2s());
    EXPECT_EQ(target.Colors32(), source.Colors32());
    // A literal value with partial alpha, so the check does not rest on the source's own getter
    // alone.
    EXPECT_EQ(target.Colors32()[1], Color32(0, 255, 0, 128));
    EXPECT_EQ(target.Normals(), source.Normals());
    EXPECT_EQ(target.Tangents(), source.Tangents());
    EXPECT_EQ(target.BoneWeights(), source.BoneWeights());
    EXPECT_EQ(target.BindPoses(), source.BindPoses());
    // Fatal, because the loop asks for each of the three sub-meshes by index.
    ASSERT_EQ(target.SubMeshCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(target.GetIndices(i), source.GetIndices(i));
        EXPECT_EQ(target.GetTopology(i), source.GetTopology(i));
    }
    EXPECT_EQ(target.Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3})) << "only the triangle sub-mesh";
    // The vertices reach from x 0 to 2 and y 0 to 1, and the target's old bounds must not remain.
    ExpectExactly(target.GetBounds().Size(), Vector3(2.0f, 1.0f, 0.0f));
}

TEST(SkarnMeshCopyUtility, ADeepCopy)
{
    const auto source = SkarnQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis::Up, {2.0f, 4.0f});
    source->SetName("Floor");
    SkarnMeshColorUtility::SetVertexColor(*source, Color::Green());
    const auto copy = SkarnMeshCopyUtility::CopyMesh(source.get());
    // Compares the two pointers, so the copy has to be a separate mesh; the checks that follow
    // compare contents.
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->Name(), "Floor");
    EXPECT_EQ(copy->Vertices(), source->Vertices());
    EXPECT_EQ(copy->Triangles(), source->Triangles());
    EXPECT_EQ(copy->UVs(), source->UVs());
    EXPECT_EQ(copy->Normals(), source->Normals());
    EXPECT_EQ(copy->Colors(), source->Colors());
    ExpectExactly(copy->GetBounds().Size(), source->GetBounds().Size());

    Mesh target("Old");
    SkarnQuadMeshUtility::MakeIntoAQuadMesh(target, EMeshCreationAxis::Back);
    SkarnMeshCopyUtility::CopyMesh(nullptr, target);
    // A null source empties the target instead of leaving the quad in it.
    EXPECT_EQ(target.VertexCount(), 0);
    EXPECT_TRUE(target.Triangles().empty());

    // Onto itself: left as it is.
    SkarnMeshCopyUtility::CopyMesh(source.get(), *source);
    // Clearing the target before reading the source would lose everything here, since both are the
    // same mesh.
    EXPECT_EQ(source->VertexCount(), 4);
    EXPECT_EQ(source->Triangles().size(), 6u);
}

TEST(LinkCanvasRendererAlphaToCanvasGroupAlpha, TheGroupFadesWithTheElement)
{
    auto* element = SceneObject::Create("Element")->AddComponent<UI::Image>();
    auto* group = SceneObject::Create("Group")->AddComponent<UI::CanvasGroup>();
    auto* link = SceneObject::Create("Link")->AddComponentWith<LinkCanvasRendererAlphaToCanvasGroupAlpha>(
        [&](LinkCanvasRendererAlphaToCanvasGroupAlpha& l)
        {
            l.canvasFrom = element;
            l.canvasGroupTo = group;
            l.scale = 0.5f;
        });
    element->SetCanvasTint(Color(1.0f, 1.0f, 1.0f, 0.2f));
    // The link does its work during a frame, so each change needs a step before the group shows
    // it.
    Testing::StepFrames(1);
    // The scale weakens the fade, measured from full opacity: 1 - 0.5 * (1 - 0.2) = 0.6. Scale 0
    // therefore gives 1, and scale 1 passes on the 0.2 itself.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.6f);

    link->scale = 0.0f;
    Testing::StepFrames(1);
    EXPECT_EQ(group->Alpha(), 1.0f);

    link->scale = 1.0f;
    Testing::StepFrames(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);

    link->canvasFrom.Reset();
    // With the source gone the link must leave the group alone; if it still wrote, the alpha would
    // not stay at 0.3.
    group->SetAlpha(0.3f);
    Testing::StepFrames(1);
    EXPECT_EQ(group->Alpha(), 0.3f);
}

} // namespace
