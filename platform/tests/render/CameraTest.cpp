/*
 * Checks how a camera converts points between world, screen and viewport space, which rays and
 * matrices it gives, and how the static look-ups filter and order cameras. MakeCamera puts each
 * camera into the live scene and ExpectNear compares the results. Screen size and the camera list
 * are shared state: the orthographic tests take their first pixel values from a 1080 x 1920 screen
 * without setting it, and the look-up test compares the whole list, so it needs a scene with no
 * other cameras.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

using namespace Platform;

namespace
{
Camera* MakeCamera(const char* name, Vector3 position)
{
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    return object->AddComponent<Camera>();
}

// The tolerance is absolute and also serves pixel values: near 2880 neighbouring floats lie about
// 0.00024 apart, so 0.001 still leaves room for rounding.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST(OrthographicCamera, ConvertsBetweenWorldAndScreenBothWays)
{
    // 1080x1920 portrait, size 5: the view is 5.625 x 10 world units.
    Camera* camera = MakeCamera("cam", {0, 0, -10});
    camera->SetOrthographic(true);
    // The size is half the view's height, so 10 units fill 1920 pixels: 192 pixels per unit on
    // both axes.
    camera->SetOrthographicSize(5.0f);

    struct Case
    {
        Vector3 world;
        Vector3 screen;
        // The z of screen and viewport points is the depth along forward from the camera itself,
        // not from the near plane: world z 5 seen from z -10 gives 15.
        Vector3 viewport;
    };
    // Fourth row: x is 540 + 1 * 192 = 732 and y is 960 - 2.5 * 192 = 480, a quarter of 1920. The
    // last row lies behind the camera and above its view; it must come out unclamped, with a
    // negative depth.
    const Case cases[] = {
        {{0, 0, 0}, {540, 960, 10}, {0.5f, 0.5f, 10}},
        {{2.8125f, 5, 0}, {1080, 1920, 10}, {1, 1, 10}},
        {{-2.8125f, -5, 0}, {0, 0, 10}, {0, 0, 10}},
        {{1, -2.5f, 5}, {732, 480, 15}, {732.0f / 1080.0f, 0.25f, 15}},
        {{0, 10, -12}, {540, 1920 + 960, -2}, {0.5f, 1.5f, -2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(camera->ScreenToViewportPoint(c.screen), c.viewport);
        ExpectNear(camera->ViewportToScreenPoint(c.viewport), c.screen);
    }

    // A ray through a screen point runs along the camera's forward from its near plane.
    const Ray ray = camera->ScreenPointToRay({732, 480, 0});
    // Orthographic rays are parallel, so the origin keeps the point's world x and y; the z of 0
    // passed in does not move it off the near plane.
    ExpectNear(ray.origin, {1, -2.5f, -10 + Camera::DEFAULT_NEAR});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST(OrthographicCamera, FollowsItsPositionViewportAndTheScreen)
{
    Camera* camera = MakeCamera("cam", {3, 4, -10});
    camera->SetOrthographic(true);
    ExpectNear(camera->WorldToScreenPoint({3, 4, 0}), {540, 960, 10});

    // The right half of the screen: 540 pixels wide, so half the world width.
    camera->SetViewportRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(camera->PixelRect(), Rect(540, 0, 540, 1920));
    EXPECT_EQ(camera->PixelWidth(), 540);
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.0f / 1920.0f);
    ExpectNear(camera->WorldToScreenPoint({3, 4, 0}), {810, 960, 10});
    // Half the view is 5 * 540 / 1920 = 1.40625 units, or 270 pixels at 192 per unit, which leads
    // from the centre at 810 to the right edge at 1080.
    ExpectNear(camera->WorldToScreenPoint({3 + 5 * 540.0f / 1920.0f, 4, 0}), {1080, 960, 10});

    // The full rectangle has to be back first, or the aspect below would be that of half the new
    // screen.
    camera->SetViewportRect(Rect(0, 0, 1, 1));
    Screen::SetResolution(1920, 1080);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1920.0f / 1080.0f);
    ExpectNear(camera->WorldToScreenPoint({3 + 5 * 1920.0f / 1080.0f, -1, 0}), {1920, 0, 10});
    // An aspect set by hand replaces the one derived from the pixel size.
    camera->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
}

TEST(PerspectiveCamera, RayThroughAScreenPointAndBack)
{
    // A square screen makes the aspect 1, so with 90 degrees the view reaches as far sideways and
    // upwards as the depth: tan 45 = 1.
    Screen::SetResolution(1000, 1000);
    Camera* camera = MakeCamera("cam", {0, 0, 0});
    camera->SetFieldOfView(90.0f);

    // The right edge, halfway up: 45 degrees to the right of forward.
    const Ray edge = camera->ScreenPointToRay({1000, 500, 0});
    ExpectNear(edge.origin, {0.3f, 0, 0.3f});
    ExpectNear(edge.direction, Vector3(1, 0, 1).Normalized());

    // At depth 2 the half width is 2, so x = 1 lies halfway from the centre to the edge: 500 +
    // 250.
    ExpectNear(camera->WorldToScreenPoint({1, 1, 2}), {750, 750, 2});
    ExpectNear(camera->ScreenToWorldPoint({750, 750, 2}), {1, 1, 2});

    // Turned a quarter about +y, it looks along +x.
    camera->GetTransform().SetEulerAngles({0, 90, 0});
    const Ray centre = camera->ScreenPointToRay({500, 500, 0});
    ExpectNear(centre.direction, {1, 0, 0});
    ExpectNear(camera->WorldToScreenPoint({4, 0, 0}), {500, 500, 4});
}

TEST(PerspectiveCamera, MatricesAgreeWithTheConversions)
{
    Camera* camera = MakeCamera("cam", {1, 2, -5});
    camera->GetTransform().SetEulerAngles({10, 20, 0});
    const Vector3 world{2, 1, 3};
    const Vector4 clip = camera->ProjectionMatrix() *
                         (camera->WorldToCameraMatrix() * Vector4{world.x, world.y, world.z, 1.0f});
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    // The w that the projection leaves is the view depth, the same number the conversions return
    // as z.
    EXPECT_NEAR(clip.w, viewport.z, 1e-4f);
    ExpectNear(
        camera->CameraToWorldMatrix().MultiplyPoint3x4(camera->WorldToCameraMatrix().MultiplyPoint3x4(world)),
        world);
}

TEST(CameraLookup, MainIsTheFirstEnabledTaggedCameraAndAllAreByDepth)
{
    Camera* plain = MakeCamera("plain", {});
    plain->SetDepth(5);
    Camera* main = MakeCamera("main", {});
    main->GetSceneObject().SetTag(Camera::MAIN_CAMERA_TAG);
    main->SetDepth(-1);
    Camera* ui = MakeCamera("ui", {});
    // Shares depth 5 with the plain camera; the list below expects the earlier created one first.
    ui->SetDepth(5);

    EXPECT_EQ(Camera::Main(), main);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{main, plain, ui}));

    main->SetEnabled(false);
    // Untagged cameras are no fallback: callers get null while the tagged one is disabled or its
    // object inactive.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCamerasCount(), 2);
    main->SetEnabled(true);
    main->GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main->GetSceneObject().SetActive(true);
    // Takes effect at once, without a frame in between; the plain pointer must not be used after
    // this.
    Object::DestroyImmediate(&plain->GetSceneObject());
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{main, ui}));
}

TEST(CameraLookup, CullingMaskSelectsLayers)
{
    Camera* camera = MakeCamera("cam", {});
    EXPECT_TRUE(camera->SeesLayer(31));
    camera->SetCullingMask(1 << 5);
    EXPECT_TRUE(camera->SeesLayer(5));
    EXPECT_FALSE(camera->SeesLayer(0));
    // Bit 31 is the last layer, so 32 is answered with false.
    EXPECT_FALSE(camera->SeesLayer(32));
}
