#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/frontend/Painter.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/AllocationCounter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace
{
constexpr int WIDTH = 90;
constexpr int HEIGHT = 160;
constexpr Color BACKGROUND{0.0f, 0.0f, 0.4f, 1.0f};
constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};

// The painter on SDL's software renderer over a memory surface.
class PainterDrawing : public testing::Test
{
protected:
    void SetUp() override
    {
        Screen::SetResolution(WIDTH, HEIGHT);
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(m_surface, nullptr);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
        m_painter = std::make_unique<FrontEnd::Painter>(m_renderer);
    }
    void TearDown() override
    {
        m_painter.reset();
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }

    const FrontEnd::Painter::FrameStats& Draw()
    {
        m_painter->DrawFrame();
        return m_painter->LastFrame();
    }

    // The pixel at (x, y) from the top-left.
    std::array<int, 3> Pixel(int x, int y) const
    {
        const auto* row = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }

    SDL_Surface* m_surface{nullptr};
    SDL_Renderer* m_renderer{nullptr};
    std::unique_ptr<FrontEnd::Painter> m_painter;
};

std::array<int, 3> Rgb(Color c)
{
    return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
            static_cast<int>(c.b * 255.0f + 0.5f)};
}

bool Near(std::array<int, 3> a, std::array<int, 3> b, int tolerance = 3)
{
    for (int i = 0; i < 3; ++i)
    {
        if (std::abs(a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)]) > tolerance)
        {
            return false;
        }
    }
    return true;
}

// An orthographic camera above the origin and a little to the -x and -z sides, looking at it with
// the screen's up along +z: it sees the top, the -x and the -z faces of a box.
Camera* CameraAbove(float size)
{
    SceneObject* object = SceneObject::Create("camera");
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(BACKGROUND);
    object->GetTransform().SetPosition({-2.0f, 10.0f, -3.0f});
    object->GetTransform().LookAt(Vector3::Zero(), Vector3::Forward());
    return camera;
}

// A unit cube whose faces have corners of their own, wound like the shell's cubes, its top green
// and its other faces red; `flip` reverses every face.
std::shared_ptr<Mesh> Cube(bool flip)
{
    std::vector<Color> colors;
    const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    const Vector3 ups[6] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int f = 0; f < 6; ++f)
    {
        const Vector3 n = normals[f];
        const Vector3 up = ups[f];
        const Vector3 right = Vector3::Cross(up, n * -1.0f);
        const Vector3 c = n * 0.5f;
        const Vector3 u = right * 0.5f;
        const Vector3 v = up * 0.5f;
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {c - u - v, c - u + v, c + u + v, c + u - v});
        colors.insert(colors.end(), 4, n.y > 0.0f ? GREEN : RED);
        const std::array<int, 6> face{first, first + 1, first + 2, first, first + 2, first + 3};
        triangles.insert(triangles.end(), face.begin(), face.end());
        if (flip)
        {
            std::swap(triangles[triangles.size() - 5], triangles[triangles.size() - 4]);
            std::swap(triangles[triangles.size() - 2], triangles[triangles.size() - 1]);
        }
    }
    auto mesh = std::make_shared<Mesh>("cube");
    mesh->SetVertices(vertices);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    return mesh;
}

// One square facing +y or -y (an open surface, seen from either side).
std::shared_ptr<Mesh> Square(bool facingDown)
{
    auto mesh = std::make_shared<Mesh>("square");
    const std::vector<Vector3> vertices{
        {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
    mesh->SetVertices(vertices);
    const std::vector<int> up{0, 1, 2, 0, 2, 3};
    const std::vector<int> down{0, 2, 1, 0, 3, 2};
    mesh->SetTriangles(facingDown ? down : up);
    return mesh;
}

SceneObject* MeshObject(const char* name, const std::shared_ptr<Mesh>& mesh, Color color, Vector3 at,
                        Vector3 scale = Vector3::One())
{
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(at);
    object->GetTransform().SetLocalScale(scale);
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto material = Material::Create();
    material->SetMainColor(color);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

UI::Image* Panel(Transform& parent, Vector2 at, Vector2 size, Color color)
{
    SceneObject* object = UI::CreateUIObject("panel", &parent);
    UI::RectTransform& rect = UI::RectOf(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto* image = object->AddComponent<UI::Image>();
    image->SetColor(color);
    return image;
}

UI::Canvas* OverlayCanvas()
{
    return UI::CreateUIObject("canvas")->AddComponent<UI::Canvas>();
}
} // namespace

TEST_F(PainterDrawing, EveryVisibleKindOfMeshShowsAndOnlyFacesOfSolidsTurnedAwayAreCulled)
{
    // Seen from above: of a solid, the three faces turned away are culled; an open square shows
    // from either side.
    struct Case
    {
        const char* what;
        std::shared_ptr<Mesh> mesh;
        Vector3 scale;
        int culled;
        // The colour that shows in the middle: a cube's green top, the red square.
        int channel;
    };
    const Case cases[] = {
        {"a cube", Cube(false), Vector3::One(), 6, 1},
        {"a cube wound the other way round", Cube(true), Vector3::One(), 6, 1},
        {"a mirrored cube", Cube(false), {-1.0f, 1.0f, 1.0f}, 6, 1},
        {"a square facing the camera", Square(false), Vector3::One(), 0, 0},
        {"a square facing away", Square(true), Vector3::One(), 0, 0},
    };
    for (const Case& c : cases)
    {
        Runtime::ResetForTests();
        Screen::SetResolution(WIDTH, HEIGHT);
        CameraAbove(2.0f);
        MeshObject("mesh", c.mesh, c.channel == 0 ? RED : Color::White(), Vector3::Zero(), c.scale * 2.0f);
        // A mesh is looked at once it has held still for a frame.
        Draw();
        const FrontEnd::Painter::FrameStats& stats = Draw();
        EXPECT_EQ(stats.culledTriangles, c.culled) << c.what;
        // Shaded by the painter's light, the colour is still clearly the one; the corner is the
        // background.
        const std::array<int, 3> centre = Pixel(WIDTH / 2, HEIGHT / 2);
        for (int channel = 0; channel < 3; ++channel)
        {
            if (channel == c.channel)
            {
                EXPECT_GT(centre[static_cast<std::size_t>(channel)], 150) << c.what;
            }
            else
            {
                EXPECT_LT(centre[static_cast<std::size_t>(channel)], 30) << c.what;
            }
        }
        EXPECT_TRUE(Near(Pixel(1, 1), Rgb(BACKGROUND))) << c.what;
    }
}

TEST_F(PainterDrawing, AFieldOfCubesIsOneOpaqueCallAfterTheBackground)
{
    CameraAbove(6.0f);
    const std::shared_ptr<Mesh> cube = Cube(false);
    for (int x = -3; x <= 3; ++x)
    {
        for (int z = -5; z <= 5; z += 2)
        {
            MeshObject("cube", cube, RED, {static_cast<float>(x) * 1.5f, 0.0f, static_cast<float>(z)});
        }
    }
    Draw();
    const FrontEnd::Painter::FrameStats& stats = Draw();
    const int cubes = 7 * 6;
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.opaqueCalls, 2);
    EXPECT_EQ(stats.culledTriangles, cubes * 6);
    EXPECT_EQ(stats.triangles, cubes * 6);
    EXPECT_TRUE(Near(Pixel(1, 1), Rgb(BACKGROUND)));
}

TEST_F(PainterDrawing, ShapesBatchWhileTheirBlendingStaysAndOpaqueOnesDrawWithoutIt)
{
    UI::Canvas* canvas = OverlayCanvas();
    Transform& root = canvas->GetTransform();
    // Three opaque panels, then two translucent ones, then an opaque one again.
    for (int i = 0; i < 3; ++i)
    {
        Panel(root, {-30.0f, 60.0f - 20.0f * static_cast<float>(i)}, {20, 10}, RED);
    }
    Panel(root, {0.0f, 0.0f}, {60, 20}, Color(1.0f, 1.0f, 1.0f, 1.0f));
    Panel(root, {0.0f, 0.0f}, {30, 20}, Color(1.0f, 0.0f, 0.0f, 0.5f));
    Panel(root, {0.0f, -40.0f}, {30, 20}, Color(0.0f, 1.0f, 0.0f, 0.5f));
    Panel(root, {0.0f, -70.0f}, {30, 10}, RED);
    const FrontEnd::Painter::FrameStats& stats = Draw();
    EXPECT_EQ(stats.drawCalls, 3);
    EXPECT_EQ(stats.opaqueCalls, 2);
    EXPECT_EQ(stats.triangles, 14);
    // The last batch was opaque: it was drawn with blending off.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(m_renderer, &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_NONE);
    // The translucent red over the white panel blends; the opaque red replaces.
    EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2), {255, 128, 128}, 4));
    EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2 + 70), {255, 0, 0}));
}

TEST_F(PainterDrawing, ASteadyFrameAllocatesNothing)
{
    CameraAbove(4.0f);
    MeshObject("cube", Cube(false), RED, Vector3::Zero());
    MeshObject("square", Square(false), RED, {1.5f, 0.0f, 0.0f});
    UI::Canvas* canvas = OverlayCanvas();
    Panel(canvas->GetTransform(), {0.0f, 50.0f}, {40, 20}, Color(0.2f, 0.6f, 0.2f, 0.7f));
    for (int i = 0; i < 3; ++i)
    {
        Draw();
    }
    const long before = Testing::AllocationCount();
    for (int i = 0; i < 10; ++i)
    {
        Draw();
    }
    EXPECT_EQ(Testing::AllocationCount() - before, 0);
}
