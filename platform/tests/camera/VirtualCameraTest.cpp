/*
 * Checks how virtual cameras place the main camera: following, framing, aiming, damping and the
 * choice of the live one. BuildRig loads a scene with a walking target, a virtual camera carrying
 * the body stage under test, and a main camera with a director. On each stepped frame the target
 * moves first, then the virtual camera's stages work out a pose and the director puts it on the
 * main camera. The tests therefore read the main camera's transform, not the virtual one's. The
 * last two tests build smaller scenes of their own, and the damping formula is tested without a
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/CameraDirector.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraFraming.h"
#include "platform/camera/CameraLookAt.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestScene.h"

using namespace Platform;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Moves its object along +x at a steady speed in the frame hooks.
class Walker : public Behaviour
{
public:
    // In units per second: 6 gives 0.1 units per 1/60 s frame. Tests set it to 0 to stop the
    // target.
    float speed{6.0f};
    void OnFrame() override
    {
        GetTransform().Translate(Vector3(speed * Time::DeltaTime(), 0.0f, 0.0f), Space::World);
    }
};

// Handles to what the scene builder creates, so that a test can reach the objects after the load
// has returned.
struct Rig
{
    Handle<SceneObject> target;
    Handle<VirtualCamera> camera;
    Handle<Transform> mainCamera;
};

// Body is the stage that positions the camera, and settings configures it before its created hook
// runs. With lookAt set, an undamped aim stage is added too, so that the camera's forward can be
// compared exactly with the direction to the target.
template <class Body> Rig BuildRig(const std::function<void(Body&)>& settings, bool lookAt = false)
{
    Rig rig;
    Testing::LoadScene("Rig",
                       [&]
                       {
                           SceneObject* target = SceneObject::Create("Target");
                           target->AddComponent<Walker>();
                           rig.target = target;

                           SceneObject* vcam = SceneObject::Create("Virtual");
                           rig.camera = vcam->AddComponentWith<VirtualCamera>(
                               [&](VirtualCamera& v)
                               {
                                   // Both are set for every rig, but a rig without an aim stage
                                   // only follows the target and does not turn towards it.
                                   v.follow = &target->GetTransform();
                                   v.lookAt = &target->GetTransform();
                               });
                           vcam->AddComponentWith<Body>(settings);
                           if (lookAt)
                           {
                               vcam->AddComponentWith<CameraLookAt>([](CameraLookAt& a)
                                                                    { a.damping = 0.0f; });
                           }

                           SceneObject* main = SceneObject::Create("Main Camera");
                           main->SetTag(Camera::MAIN_CAMERA_TAG);
                           main->AddComponent<Camera>();
                           main->AddComponent<CameraDirector>();
                           rig.mainCamera = &main->GetTransform();
                       });
    return rig;
}
} // namespace

// With zero damping the camera must match the target's position of the same frame. If the follow
// ran before the target's frame hook, it would be 0.1 units behind and miss the 0.001 tolerance.
TEST(VirtualCameraTest, ARigidFollowKeepsItsOffsetFromAMovingTarget)
{
    Rig rig = BuildRig<CameraFollow>(
        [](CameraFollow& f)
        {
            f.followOffset = Vector3(0.0f, 2.0f, -10.0f);
            f.damping = Vector3::Zero();
        });
    for (int frame = 0; frame < 30; ++frame)
    {
        Testing::StepFrames(1, FRAME);
        const Vector3 target = rig.target->GetTransform().Position();
        ExpectNear(rig.mainCamera->Position(), target + Vector3(0.0f, 2.0f, -10.0f));
    }
    // 30 frames at 0.1 units make 3.0. The check proves that the target really walked, since a
    // still one would pass the loop as well.
    EXPECT_GT(rig.target->GetTransform().Position().x, 2.9f);
}

// Three seconds are six times the damping of 0.5 s, long enough for the lag to grow to its steady
// value before it is measured.
TEST(VirtualCameraTest, ADampedFollowLagsBehindThenSettlesOnTheTarget)
{
    Rig rig = BuildRig<CameraFollow>(
        [](CameraFollow& f)
        {
            f.followOffset = Vector3(0.0f, 0.0f, -10.0f);
            f.damping = Vector3(0.5f, 0.5f, 0.5f);
        });
    Testing::StepSeconds(3.0f, FRAME);
    const float lag = rig.target->GetTransform().Position().x - rig.mainCamera->Position().x;
    // A steady chase lags by about speed x damping (6 x 0.5).
    EXPECT_NEAR(lag, 3.0f, 0.2f);
    // Only x is moving, so z must hold its offset. Easing in from z = 0 would still leave an error
    // of 10 x e^-6, about 0.025, so the tight tolerance also shows that the camera starts at its
    // offset.
    EXPECT_NEAR(rig.mainCamera->Position().z, -10.0f, 1e-4f);

    rig.target->GetComponent<Walker>()->speed = 0.0f;
    // After another ten damping times the old lag of 3 has shrunk to about 3 x e^-10, far below
    // the 0.05 allowed.
    Testing::StepSeconds(5.0f, FRAME);
    ExpectNear(rig.mainCamera->Position(),
               rig.target->GetTransform().Position() + Vector3(0.0f, 0.0f, -10.0f), 0.05f);
}

// Each step covers the share 1 - e^(-dt/damping) of the remaining way. What is left multiplies
// from step to step, so 60 steps of 1/60 s and 10 steps of 1/10 s both leave e^-1 of the distance,
// and both reach about 6.32 out of 10.
TEST(VirtualCameraTest, DampingDoesNotDependOnTheFrameRate)
{
    const Vector3 start{}, goal{10.0f, 0.0f, 0.0f}, damping{1.0f, 1.0f, 1.0f};
    Vector3 fine = start, coarse = start;
    for (int i = 0; i < 60; ++i)
    {
        fine = CameraDamp(fine, goal, damping, 1.0f / 60.0f);
    }
    for (int i = 0; i < 10; ++i)
    {
        coarse = CameraDamp(coarse, goal, damping, 1.0f / 10.0f);
    }
    EXPECT_NEAR(fine.x, 10.0f * (1.0f - std::exp(-1.0f)), 1e-3f);
    EXPECT_NEAR(coarse.x, fine.x, 1e-3f);
    // Zero damping means the whole way at once, which also keeps the formula from dividing by
    // zero. A negative time step does the same, whatever the damping.
    EXPECT_EQ(CameraDampingShare(0.0f, 0.1f), 1.0f);
    EXPECT_EQ(CameraDampingShare(1.0f, -1.0f), 1.0f);
}

// The two stages depend on each other: framing stands back along the camera's forward, and the aim
// stage turns that forward to the target. They agree once the target lies straight ahead at the
// set distance.
TEST(VirtualCameraTest, FramingStandsBackAlongTheCameraForwardAndLooksAtTheTarget)
{
    Rig rig = BuildRig<CameraFraming>(
        [](CameraFraming& f)
        {
            f.SetCameraDistance(35.0f);
            f.damping = Vector3::Zero();
        },
        true);
    Testing::StepFrames(10, FRAME);
    const Vector3 target = rig.target->GetTransform().Position();
    EXPECT_NEAR(Vector3::Distance(rig.mainCamera->Position(), target), 35.0f, 1e-3f);
    ExpectNear(rig.mainCamera->Forward(), (target - rig.mainCamera->Position()).Normalized());

    // A new distance set on the running stage takes effect within one frame because damping is
    // zero. The target walks during that frame too, so its position is read again below and not
    // taken from the earlier variable.
    rig.camera->GetPipelineComponent<CameraFraming>()->SetCameraDistance(45.0f);
    Testing::StepFrames(1, FRAME);
    EXPECT_NEAR(Vector3::Distance(rig.mainCamera->Position(), rig.target->GetTransform().Position()), 45.0f,
                1e-3f);
}

// The components are added in the wrong order on purpose, with the aim stage even ahead of the
// virtual camera. The pipeline must sort by stage, because aiming has to work from the position
// that the body stage has just set.
TEST(VirtualCameraTest, ThePipelineRunsBodyStagesBeforeAimStagesAndTakesInLateStages)
{
    Testing::LoadScene("Pipeline",
                       []
                       {
                           SceneObject* vcam = SceneObject::Create("Virtual");
                           vcam->AddComponent<CameraLookAt>();
                           vcam->AddComponent<VirtualCamera>();
                           vcam->AddComponent<CameraFollow>();
                       });
    auto* camera = SceneObject::Find("Virtual")->GetComponent<VirtualCamera>();
    ASSERT_EQ(camera->Pipeline().size(), 2u);
    EXPECT_NE(dynamic_cast<CameraFollow*>(camera->Pipeline()[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<CameraLookAt*>(camera->Pipeline()[1].Get()), nullptr);
    EXPECT_EQ(camera->GetPipelineComponent<CameraFraming>(), nullptr);

    // A stage added after the scene has loaded must join the existing pipeline without the virtual
    // camera being enabled again.
    camera->GetSceneObject().AddComponent<CameraFraming>();
    EXPECT_NE(camera->GetPipelineComponent<CameraFraming>(), nullptr);
    EXPECT_EQ(camera->Pipeline().size(), 3u);
}

// Neither camera has any stages, so each simply offers its own position, x = 1 or x = 2, and the
// main camera's x tells which one is live. Arriving there within a single frame shows a cut and
// not a blend.
TEST(VirtualCameraTest, TheHighestPriorityWinsAndTheDirectorCutsToIt)
{
    Handle<Transform> main;
    Handle<VirtualCamera> low, high;
    Testing::LoadScene("Two",
                       [&]
                       {
                           SceneObject* a = SceneObject::Create("Low");
                           a->GetTransform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
                           low = a->AddComponentWith<VirtualCamera>([](VirtualCamera& v) { v.priority = 5; });
                           SceneObject* b = SceneObject::Create("High");
                           b->GetTransform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
                           high =
                               b->AddComponentWith<VirtualCamera>([](VirtualCamera& v) { v.priority = 20; });
                           SceneObject* c = SceneObject::Create("Main Camera");
                           c->AddComponent<Camera>();
                           c->AddComponent<CameraDirector>();
                           main = &c->GetTransform();
                       });
    Testing::StepFrames(1);
    EXPECT_EQ(VirtualCamera::Live(), high.Get());
    ExpectNear(main->Position(), Vector3(2.0f, 0.0f, 0.0f));

    // Disabling the winner takes it out of the contest, and the lower priority takes over in the
    // next frame.
    high->SetEnabled(false);
    Testing::StepFrames(1);
    EXPECT_EQ(VirtualCamera::Live(), low.Get());
    ExpectNear(main->Position(), Vector3(1.0f, 0.0f, 0.0f));

    // Equal priorities: the one enabled last.
    high->priority = 5;
    // Both now have priority 5. Live answers at once here, with no frame stepped after the
    // enabling.
    high->SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Live(), high.Get());
}
