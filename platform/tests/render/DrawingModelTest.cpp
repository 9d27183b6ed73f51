/*
 * Checks the state behind drawing, such as bounds, visibility, materials, mesh data, trails and
 * text, by reading it back through getters rather than by looking at a picture. Components are
 * added to objects in the live scene, and the trail test moves time on with Runner::Step. Refused
 * input does not throw in these cases: the setter leaves the data alone and logs, which the tests
 * observe through a LogCapture created just before the bad calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

using namespace Platform;

namespace
{
// Makes a sprite of 200 x 300 pixels, which at 100 pixels per unit is 2 x 3 units. The pivot is a
// fraction of the rectangle, (0, 0) being its lower left corner, and is the point that lands on
// the object's position.
std::shared_ptr<const Sprite> CardSprite(Vector2 pivot)
{
    SpriteDef def;
    def.name = "card";
    def.textureName = "cards";
    def.rect = Rect(0.0f, 0.0f, 200.0f, 300.0f);
    def.pivot = pivot;
    def.pixelsPerUnit = 100.0f;
    return Sprite::Create(def);
}
} // namespace

TEST(DrawingModelTest, SpriteBoundsFollowPivotScaleAndFlip)
{
    struct Case
    {
        Vector2 pivot;
        bool flipX;
        Vector3 min;
        Vector3 max;
    };
    // A 2 x 3 unit sprite on an object at (10, 0, 0) scaled 2.
    const Case cases[] = {
        {{0.5f, 0.5f}, false, {8.0f, -3.0f, 0.0f}, {12.0f, 3.0f, 0.0f}},
        {{0.0f, 0.0f}, false, {10.0f, 0.0f, 0.0f}, {14.0f, 6.0f, 0.0f}},
        {{0.0f, 0.0f}, true, {6.0f, 0.0f, 0.0f}, {10.0f, 6.0f, 0.0f}},
    };
    // Scaled by 2 the sprite is 4 x 6, so a centred pivot gives x from 10 - 2 to 10 + 2. Flipping
    // mirrors about the pivot, not about the middle: with the pivot at the left edge, 10 to 14
    // becomes 6 to 10.
    for (const Case& c : cases)
    {
        SceneObject* o = SceneObject::Create("card");
        o->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        o->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        SpriteRenderer* r = o->AddComponent<SpriteRenderer>();
        EXPECT_FALSE(r->IsVisible()) << "nothing to draw yet";
        r->SetSprite(CardSprite(c.pivot));
        r->SetFlipX(c.flipX);
        const Bounds b = r->GetBounds();
        EXPECT_EQ(b.Min(), c.min);
        EXPECT_EQ(b.Max(), c.max);
        EXPECT_TRUE(r->IsVisible());
        // The sprite stays set; an inactive object alone is enough to hide the renderer.
        o->SetActive(false);
        EXPECT_FALSE(r->IsVisible());
    }
}

TEST(DrawingModelTest, AtlasFindsSpritesByName)
{
    auto atlas = std::make_shared<SpriteAtlas>("cards");
    atlas->Add(CardSprite({0.5f, 0.5f}));
    Resources::RegisterAsset<SpriteAtlas>("Atlases/cards", atlas);
    auto loaded = Resources::LoadAsset<SpriteAtlas>("Atlases/cards");
    // Has to stop the test on failure, since the next lines dereference the atlas.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetSprite("card")->TextureName(), "cards");
    // The look-up goes by the sprite's own name, not its texture's, and an unknown name gives
    // null, which callers have to check.
    EXPECT_EQ(loaded->GetSprite("joker"), nullptr);
}

TEST(DrawingModelTest, OwnMaterialIsACopyTheSharedOneNeverSees)
{
    auto shared = Material::Create("Unlit/Color", "BlockLight");
    shared->SetMainColor(Color::Blue());
    shared->SetRenderQueue(Material::TRANSPARENT_QUEUE);
    MeshRenderer* a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    MeshRenderer* b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first GetMaterial call gives this renderer its own copy. Later calls must return that
    // same copy, or the red set here would be gone when it is read again below.
    a->GetMaterial()->SetColor("_Color", Color::Red());
    // The suffix appears once even though GetMaterial has now been called twice.
    EXPECT_EQ(a->GetMaterial()->Name(), "BlockLight (Instance)");
    EXPECT_EQ(a->GetMaterial()->RenderQueue(), Material::TRANSPARENT_QUEUE);
    EXPECT_EQ(shared->GetMainColor(), Color::Blue());
    // This renderer was never asked for its own material, so it still holds the very same shared
    // object and follows later changes to it.
    EXPECT_EQ(b->SharedMaterial(), shared);
    shared->SetMainColor(Color::Green());
    EXPECT_EQ(b->SharedMaterial()->GetMainColor(), Color::Green()) << "shared materials change for all";
    // The main colour and the "_Color" property are one value: it was set by property name and is
    // read here as the main colour.
    EXPECT_EQ(a->GetMaterial()->GetMainColor(), Color::Red());

    static const int s_squash = ShaderProperty::PropertyToID("_Squash");
    MaterialPropertyBlock block;
    block.SetFloat(s_squash, 0.25f);
    // The block belongs to the renderer and leaves the shared material without the property. It is
    // filled by id and read by name, and both must reach the same entry.
    a->SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(a->PropertyBlock().GetFloat("_Squash"), 0.25f);
    EXPECT_FALSE(shared->HasProperty("_Squash"));
    EXPECT_EQ(ShaderProperty::NameOf(s_squash), "_Squash");
}

TEST(DrawingModelTest, MeshRefusesBrokenTrianglesAndRecalculates)
{
    Mesh mesh("quad");
    const std::vector<Vector3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    mesh.SetVertices(vertices);
    LogCapture log;
    // Two indices do not make a triangle; in the next call index 4 is one past the last of four
    // vertices. Each refusal logs one line.
    EXPECT_FALSE(mesh.SetTriangles(std::vector<int>{0, 1}));
    EXPECT_FALSE(mesh.SetTriangles(std::vector<int>{0, 1, 4}));
    EXPECT_EQ(log.Lines().size(), 2u);
    ASSERT_TRUE(mesh.SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh.GetBounds().Min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1, 1, 0));
    // For triangle 0, 1, 2 the edges are (0, 1, 0) and (1, 1, 0), whose cross product is (0, 0,
    // -1). Reversing the winding would turn the normal round.
    mesh.RecalculateNormals();
    for (const Vector3& n : mesh.Normals())
    {
        EXPECT_EQ(n, Vector3(0, 0, -1)) << "clockwise triangles face the camera looking along +z";
    }
    mesh.SetUVs(std::vector<Vector2>{{0, 0}});
    EXPECT_TRUE(mesh.UVs().empty()) << "one uv for four vertices is refused";
    // Triangles refer to vertices by index, so a shorter vertex list must not leave old indices
    // behind that point past its end.
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}});
    EXPECT_TRUE(mesh.Triangles().empty()) << "triangles into vanished vertices are dropped";
    mesh.Clear();
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST(DrawingModelTest, MeshSubMeshesKeepTheirTopologyAndTheTrianglesGatherTheTriangleOnes)
{
    Mesh mesh("parts");
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    // The count has to be raised before sub-meshes 1 and 2 can be filled. Valid numbers are then 0
    // to 2, which is why 3 is refused below.
    mesh.SetSubMeshCount(3);
    LogCapture log;
    EXPECT_FALSE(mesh.SetIndices(std::vector<int>{0, 1, 2}, MeshTopology::Quads, 0)) << "4 per quad";
    EXPECT_FALSE(mesh.SetIndices(std::vector<int>{0, 1, 2}, MeshTopology::Lines, 0)) << "2 per line";
    EXPECT_FALSE(mesh.SetIndices(std::vector<int>{0, 5}, MeshTopology::Lines, 0)) << "no vertex 5";
    EXPECT_FALSE(mesh.SetIndices(std::vector<int>{0, 1}, MeshTopology::Lines, 3)) << "no sub-mesh 3";
    EXPECT_EQ(log.Lines().size(), 4u);
    ASSERT_TRUE(mesh.SetIndices(std::vector<int>{0, 1, 2}, MeshTopology::Triangles, 0));
    // A line strip has no group size, so three indices are accepted here although the same number
    // was refused for separate lines.
    ASSERT_TRUE(mesh.SetIndices(std::vector<int>{3, 4, 0}, MeshTopology::LineStrip, 1));
    ASSERT_TRUE(mesh.SetTriangles(std::vector<int>{0, 2, 3}, 2));
    // Joins sub-meshes 0 and 2 in order and leaves out the strip in 1, whose indices are no
    // triangles.
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh.GetTopology(1), MeshTopology::LineStrip);
    EXPECT_EQ(mesh.GetIndices(1), (std::vector<int>{3, 4, 0}));
    // Reading a sub-mesh that does not exist gives an empty list.
    EXPECT_TRUE(mesh.GetIndices(7).empty());

    mesh.SetSubMeshCount(1);
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2})) << "dropped sub-meshes take their indices";
    mesh.SetSubMeshCount(2);
    ASSERT_TRUE(mesh.SetIndices(std::vector<int>{3, 4}, MeshTopology::Lines, 1));
    // Without a sub-mesh number the call replaces all sub-meshes, so the count falls from 2 to 1
    // and the lines just set are gone.
    ASSERT_TRUE(mesh.SetTriangles(std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mesh.SubMeshCount(), 1) << "the whole mesh as one list";
    mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh.GetIndices(0).empty());
    mesh.Clear();
    // Clearing goes back to the state of a new mesh, which has one empty sub-mesh, not none.
    EXPECT_EQ(mesh.SubMeshCount(), 1);
}

TEST(DrawingModelTest, MeshChannelsRunPerVertexAndColoursReadInBothForms)
{
    Mesh mesh("channels");
    mesh.SetVertices(std::vector<Vector3>(2));
    LogCapture log;
    // With two vertices, lengths of 3, 1 and 4 are all wrong. Too many entries are refused just
    // like too few, and the channel stays empty instead of being cut or padded.
    mesh.SetTangents(std::vector<Vector4>(3));
    mesh.SetUV2s(std::vector<Vector2>(1));
    mesh.SetBoneWeights(std::vector<BoneWeight>(4));
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(mesh.Tangents().empty() && mesh.UV2s().empty() && mesh.BoneWeights().empty());
    mesh.SetBindPoses(std::vector<Matrix4x4>(5, Matrix4x4::Identity()));
    EXPECT_EQ(mesh.BindPoses().size(), 5u) << "one per bone, not per vertex";

    mesh.SetColors32(std::vector<Color32>{{255, 0, 51, 255}, {0, 128, 0, 0}});
    // Bytes are divided by 255, so 51 reads as 0.2.
    EXPECT_EQ(mesh.Colors()[0], Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(mesh.Colors32()[1], Color32(0, 128, 0, 0));
    mesh.SetColors(std::vector<Color>{{0.5f, 0.5f, 0.5f, 1.0f}, {2.0f, -1.0f, 0.0f, 1.0f}});
    // 0.5 * 255 = 127.5 rounds up to 128. In the second colour 2.0 and -1.0 are clamped to 255 and
    // 0 rather than wrapping round.
    EXPECT_EQ(mesh.Colors32()[0], Color32(128, 128, 128, 255));
    EXPECT_EQ(mesh.Colors32()[1], Color32(255, 0, 0, 255));
    mesh.Clear();
    EXPECT_TRUE(mesh.BindPoses().empty());
    EXPECT_TRUE(mesh.Colors().empty());
}

TEST(DrawingModelTest, MeshFilterMakesItsOwnCopyOnDemand)
{
    auto shared = std::make_shared<Mesh>("ball");
    shared->SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    shared->SetTriangles(std::vector<int>{0, 1, 2});
    SceneObject* o = SceneObject::Create("ball");
    MeshFilter* filter = o->AddComponent<MeshFilter>();
    MeshRenderer* renderer = o->AddComponent<MeshRenderer>();
    filter->SetSharedMesh(shared);
    EXPECT_TRUE(renderer->IsVisible());
    // Asking for the mesh gives the filter its own copy, so clearing it leaves the shared one with
    // its three vertices. The renderer goes by the filter's current mesh and has nothing left to
    // draw.
    filter->GetMesh()->Clear();
    EXPECT_EQ(shared->VertexCount(), 3);
    EXPECT_FALSE(renderer->IsVisible());

    SkinnedMeshRenderer* worm = SceneObject::Create("worm")->AddComponent<SkinnedMeshRenderer>();
    // The weight is kept although no mesh has been set; an index that was never set reads as 0.
    worm->SetBlendShapeWeight(0, 75.0f);
    EXPECT_FLOAT_EQ(worm->GetBlendShapeWeight(0), 75.0f);
    EXPECT_FLOAT_EQ(worm->GetBlendShapeWeight(3), 0.0f);
}

TEST(DrawingModelTest, LineInLocalSpaceFollowsItsObject)
{
    SceneObject* o = SceneObject::Create("aim");
    o->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    LineRenderer* line = o->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetPositionCount(2);
    line->SetPosition(1, {3.0f, 0.0f, 0.0f});
    LogCapture log;
    // A count of 2 allows indices 0 and 1 only. The call logs one line, and the bounds below show
    // that the point was not added.
    line->SetPosition(2, {9.0f, 9.0f, 9.0f});
    EXPECT_EQ(log.Lines().size(), 1u);
    // With no width the bounds are those of the bare points, so they can be compared exactly.
    line->SetStartWidth(0.0f);
    line->SetEndWidth(0.0f);
    EXPECT_EQ(line->WorldPosition(1), Vector3(3.0f, 5.0f, 0.0f));
    EXPECT_EQ(line->GetBounds().Max(), Vector3(3.0f, 5.0f, 0.0f));
}

TEST(DrawingModelTest, TrailLeavesPointsThatAgeOut)
{
    SceneObject* o = SceneObject::Create("ball");
    TrailRenderer* trail = o->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.1f);
    for (int i = 1; i <= 20; ++i)
    {
        o->GetTransform().SetPosition({0.06f * static_cast<float>(i), 0.0f, 0.0f});
        Runner::Step(1);
    }
    // At 0.06 a frame it takes two frames to get past 0.1, so 20 frames leave ten points.
    EXPECT_EQ(trail->PositionCount(), 10) << "a point each time the ball has gone 0.1 further";
    // Index 0 is the oldest point, from the first frame; it has not reached its age limit yet.
    EXPECT_EQ(trail->GetPosition(0), Vector3(0.06f, 0.0f, 0.0f));
    Runner::Step(40);
    ASSERT_EQ(trail->PositionCount(), 1) << "at rest only the head is left";
    EXPECT_EQ(trail->GetPosition(0), Vector3(1.2f, 0.0f, 0.0f));
    // While emitting, the head stays however long the object rests. Once emission is off it ages
    // out like the other points.
    trail->SetEmitting(false);
    Runner::Step(40);
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->SetEmitting(true);
    Runner::Step(1);
    // The first step after emission resumes leaves a point at once, without waiting for the object
    // to move.
    EXPECT_EQ(trail->PositionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST(DrawingModelTest, WorldTextIsLaidOutFromItsAnchor)
{
    SceneObject* o = SceneObject::Create("digits");
    TextMesh* text = o->AddComponent<TextMesh>();
    text->SetFontSize(10);
    text->SetText("12\n3");
    text->SetAnchor(TextMeshAnchor::LowerLeft);
    const Bounds lowerLeft = text->GetBounds();
    EXPECT_FLOAT_EQ(lowerLeft.Min().x, 0.0f);
    EXPECT_FLOAT_EQ(lowerLeft.Min().y, 0.0f);
    EXPECT_FLOAT_EQ(lowerLeft.Size().y, 2.0f) << "two lines of 10 points at 0.1 units per point";
    text->SetAnchor(TextMeshAnchor::MiddleCenter);
    // The object sits at the origin, so a centred anchor must put the middle of the bounds there,
    // whatever the size of the text.
    EXPECT_EQ(text->GetBounds().center, Vector3::Zero());
}

TEST(DrawingModelTest, RunTimeTextureChecksItsPixels)
{
    auto texture = Texture2D::Create(2, 2, "icon");
    LogCapture log;
    EXPECT_FALSE(texture->SetPixels32(std::vector<Color32>(3)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "icon"));
    texture->SetPixel(1, 1, Color32(255, 0, 0, 255));
    // Writes outside the texture are ignored, not clamped: otherwise this green would have
    // replaced the red at (1, 1) that the next read finds.
    texture->SetPixel(5, 5, Color32(0, 255, 0, 255));
    EXPECT_EQ(texture->GetPixel(9, 9), Color32(255, 0, 0, 255)) << "reads clamp to the edge";
    auto sprite = Sprite::Create(texture);
    // Without a rectangle the sprite covers the whole texture.
    EXPECT_EQ(sprite->TextureRect(), Rect(0, 0, 2, 2));
    // No pixels were set on this texture, which is made from an asset name and a size; it reads as
    // white.
    EXPECT_EQ(Texture2D::FromAsset("cards", 512, 512)->GetPixel(0, 0), Color32(255, 255, 255, 255));
}

TEST(DrawingModelTest, SpriteMaskCustomRange)
{
    SpriteMask* mask = SceneObject::Create("mask")->AddComponent<SpriteMask>();
    EXPECT_TRUE(mask->AppliesToOrder(-100));
    mask->SetCustomRangeActive(true);
    mask->SetBackSortingOrder(0);
    mask->SetFrontSortingOrder(5);
    // The custom range leaves out its back order and includes its front order, so 0 to 5 covers 1
    // to 5.
    EXPECT_FALSE(mask->AppliesToOrder(0));
    EXPECT_TRUE(mask->AppliesToOrder(5));
}
