/*
 * Runs the camera helpers frame by frame in small scenes and checks where they end up. Input is
 * queued through InputFeeder and takes effect when the next frame is stepped, so each gesture is a
 * feed followed by a frame. Scenes are built in a callback, and handles filled there are read
 * afterwards. Many expected values are worked out from a frame of 1/60 s, so changing the step
 * changes the numbers.
 */
#include <gtest/gtest.h>

#include "helpers/CameraOrbit.h"
#include "helpers/CameraShake.h"
#include "helpers/FollowTransform.h"
#include "helpers/PixelArtCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestScene.h"

using namespace Platform;

namespace
{
// The drag tests multiply by this step, so their expected angles hold for this length alone.
constexpr float FRAME = 1.0f / 60.0f;

// Moves its object along a circle in the frame hooks.
class Circler : public Behaviour
{
public:
    // Adds the frame time as radians, so 60 frames turn it by about one radian on a circle of
    // radius 5 at height 1. The target is thus somewhere new in each frame.
    void OnFrame() override
    {
        m_angle += Time::DeltaTime();
        GetTransform().SetPosition(Vector3(std::cos(m_angle) * 5.0f, 1.0f, std::sin(m_angle) * 5.0f));
    }

private:
    float m_angle{0.0f};
};

struct Orbit
{
    Handle<CameraOrbit> orbit;
    Handle<SceneObject> target;
};

// The target is created first because the camera's setup takes its transform. It keeps its default
// place and rotation, which the tests rely on when they measure from zero and expect a yaw of 315.
Orbit LoadOrbit()
{
    Orbit o;
    Testing::LoadScene("Orbit",
                       [&]
                       {
                           SceneObject* target = SceneObject::Create("Target");
                           o.target = target;
                           SceneObject* camera = SceneObject::Create("Camera");
                           o.orbit = camera->AddComponentWith<CameraOrbit>(
                               [&](CameraOrbit& c) { c.target = &target->GetTransform(); });
                       });
    return o;
}

// One frame with the queued input.
void Frame()
{
    Testing::StepFrames(1, FRAME);
}
} // namespace

TEST(FollowTransformTest, KeepsItsObjectOnAMovingTarget)
{
    Handle<SceneObject> target, follower;
    Testing::LoadScene("Follow",
                       [&]
                       {
                           target = SceneObject::Create("Target");
                           target->AddComponent<Circler>();
                           follower = SceneObject::Create("Follower");
                           follower->AddComponentWith<FollowTransform>(
                               [&](FollowTransform& f) { f._target = &target->GetTransform(); });
                       });
    Vector3 previous = follower->GetTransform().Position();
    for (int i = 0; i < 60; ++i)
    {
        Frame();
        const Vector3 now = follower->GetTransform().Position();
        // Exact equality: the follower must copy the position after the target has moved in the
        // same frame. A follower one frame late would fail here.
        EXPECT_EQ(now, target->GetTransform().Position());
        // Rules out a pass in which both objects stand still.
        EXPECT_GT(Vector3::Distance(now, previous), 0.0f);
        previous = now;
    }
}

// Right after loading, the goal is still the target's own position, although the zoom already
// reads 15. Later frames use the clamped zoom.
TEST(CameraOrbitTest, TheFirstFrameAimsAtZeroZoomAndTheZoomThenClampsToItsMinimum)
{
    Orbit o = LoadOrbit();
    EXPECT_EQ(o.orbit->CamMask(), Vector3::Zero());
    EXPECT_FLOAT_EQ(o.orbit->Zoom(), 15.0f);
    // The target's yaw less 45, wrapped.
    EXPECT_FLOAT_EQ(o.orbit->Yaw(), 315.0f);
    EXPECT_FLOAT_EQ(o.orbit->Pitch(), 50.0f);

    // Then it stands back along its orbit and looks at the target.
    Testing::StepSeconds(3.0f, FRAME);
    const Transform& camera = o.orbit->GetTransform();
    const Vector3 goal = o.orbit->CamMask();
    // 15 x sqrt(3), about 25.98, is the length of an offset of 15 along each of three axes.
    EXPECT_NEAR(Vector3::Distance(goal, Vector3::Zero()), 15.0f * std::sqrt(3.0f), 1e-3f);
    EXPECT_NEAR(Vector3::Distance(camera.Position(), goal), 0.0f, 0.01f);
    // A dot product of 1 between two unit vectors means that they point the same way, so the
    // camera faces the target.
    EXPECT_NEAR(Vector3::Dot(camera.Forward(), (Vector3::Zero() - camera.Position()).Normalized()), 1.0f,
                1e-4f);
}

TEST(CameraOrbitTest, YawWrapsAtTheFullTurn)
{
    struct Case
    {
        float in, out;
    };
    // Going over the full turn drops the excess: 361 gives 0, not 1. Below zero a turn is added,
    // so -1 gives 359, while 360 itself is within the range and stays.
    for (Case c : {Case{361.0f, 0.0f}, Case{-1.0f, 359.0f}, Case{360.0f, 360.0f}, Case{0.0f, 0.0f},
                   Case{180.0f, 180.0f}})
    {
        EXPECT_FLOAT_EQ(CameraOrbit::ClampAngle(c.in), c.out) << c.in;
    }
}

// A drag is measured between two frames, so the press needs a frame of its own before the move.
TEST(CameraOrbitTest, DraggingTurnsItScaledByZoomAndFrameTime)
{
    Orbit o = LoadOrbit();
    InputFeeder::PointerDown(0, {500, 500});
    Frame();
    // The press itself turns nothing (the previous frame had no press).
    EXPECT_FLOAT_EQ(o.orbit->Yaw(), 315.0f);
    InputFeeder::PointerMove(0, {510, 501});
    Frame();
    // 10 px x speed 1 x zoom 15 x 1/60 s x 3.6 = 9 degrees; 1 px x 12 x 1/60 x 3.6 = 0.72 down.
    EXPECT_NEAR(o.orbit->HorizontalAxis(), 9.0f, 1e-4f);
    EXPECT_NEAR(o.orbit->Yaw(), 324.0f, 1e-3f);
    EXPECT_NEAR(o.orbit->VerticalAxis(), 0.72f, 1e-4f);
    // Pitch stays within its range.
    EXPECT_FLOAT_EQ(o.orbit->Pitch(), 50.0f);
}

TEST(CameraOrbitTest, ADragThatStartsAsTheSecondFingerLiftsTurnsNothingOnItsFirstFrame)
{
    Orbit o = LoadOrbit();
    InputFeeder::PointerDown(0, {500, 500});
    InputFeeder::PointerDown(1, {700, 500});
    Frame();
    InputFeeder::PointerUp(1, {700, 500});
    InputFeeder::PointerMove(0, {510, 500});
    Frame();
    // Taken after the frame in which the second finger lifted, so the comparison below covers just
    // the first frame with one finger.
    const float yaw = o.orbit->Yaw();
    InputFeeder::PointerMove(0, {540, 500});
    Frame();
    // The 30 px move becomes the new starting point instead of a turn. Counted, it would be at
    // least 30 x 15 / 60 x 3.6 = 27 degrees.
    EXPECT_FLOAT_EQ(o.orbit->Yaw(), yaw);
    InputFeeder::PointerMove(0, {550, 500});
    Frame();
    // 10 px; the zoom took the fingers' last pinch in.
    EXPECT_NEAR(o.orbit->Yaw(), yaw + 10.0f * o.orbit->Zoom() * FRAME * CameraOrbit::DRAG_SCALE, 1e-3f);
}

TEST(CameraOrbitTest, PinchingTogetherMovesAwayAndTheWheelZoomsWithinItsRange)
{
    Orbit o = LoadOrbit();
    InputFeeder::PointerDown(0, {100, 500});
    InputFeeder::PointerDown(1, {300, 500});
    Frame();
    InputFeeder::PointerMove(0, {150, 500});
    InputFeeder::PointerMove(1, {250, 500});
    Frame();
    // 200 px apart, then 100: 100 x 0.1.
    EXPECT_NEAR(o.orbit->Zoom(), 25.0f, 1e-4f);
    // Both fingers are lifted, and a frame passes, before the wheel is used, so that no pinch
    // mixes with it.
    InputFeeder::PointerUp(0, {150, 500});
    InputFeeder::PointerUp(1, {250, 500});
    Frame();

    // Enough scrolling to run from 25 into the upper limit, where the zoom must stop at 50.
    for (int i = 0; i < 20; ++i)
    {
        InputFeeder::Scroll({0.0f, 10.0f});
        Frame();
    }
    EXPECT_FLOAT_EQ(o.orbit->Zoom(), 50.0f);
}

class CameraShakeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Testing::LoadScene("Shake",
                           [this]
                           {
                               SceneObject* camera = SceneObject::Create("Camera");
                               camera->GetTransform().SetLocalPosition(REST);
                               m_shake = camera->AddComponent<CameraShake>();
                           });
    }

    // Away from the origin on all three axes, so a shake that settled on zero instead of the
    // starting position would be caught.
    static constexpr Vector3 REST{1.0f, 2.0f, -10.0f};
    Handle<CameraShake> m_shake;
};

// Loading the scene leaves the instance null; it is set while frames run. The two frames cover
// about 0.033 s, which must contain a physics step.
TEST_F(CameraShakeTest, TheInstanceIsTheOneThatRanThePhysicsStep)
{
    EXPECT_EQ(CameraShake::GetInstance(), nullptr);
    Testing::StepFrames(2, FRAME);
    EXPECT_EQ(CameraShake::GetInstance(), m_shake.Get());
}

TEST_F(CameraShakeTest, AShakeStaysNearTheRestPositionAndSettlesBackOnIt)
{
    m_shake->OrderShake(0.5f, 0.5f);
    float furthest = 0.0f;
    for (int i = 0; i < 30; ++i)
    {
        Testing::StepFrames(1, FRAME);
        const float away = Vector3::Distance(m_shake->GetTransform().LocalPosition(), REST);
        // 0.5 x sqrt(0.5), about 0.354, is the diagonal of an offset of 0.25 on two axes. The
        // small extra allows for float rounding.
        EXPECT_LE(away, 0.5f * std::sqrt(0.5f) + 1e-4f);
        furthest = std::max(furthest, away);
    }
    // The bound above would also hold for a camera that did not move at all, so some movement is
    // required.
    EXPECT_GT(furthest, 0.0f);
    Testing::StepSeconds(1.0f, FRAME);
    EXPECT_FLOAT_EQ(m_shake->ShakeTime(), 0.0f);
    EXPECT_NEAR(Vector3::Distance(m_shake->GetTransform().LocalPosition(), REST), 0.0f, 1e-3f);
}

// Timeline: the first shake starts at 0 s, the smaller ones are turned away at 0.5 s, and the
// second stage is running by 0.9 s. That stage begins at about 0.8 s and lasts 2 s, so it is still
// on at 2.7 s and over at 3.2 s.
TEST_F(CameraShakeTest, SmallShakesGiveWayToADragonShakeUntilItRunsOut)
{
    m_shake->PlayDragonShake();
    EXPECT_TRUE(m_shake->IsDoingBigShake());
    EXPECT_FLOAT_EQ(m_shake->TargetTime(), 4.0f);
    EXPECT_FLOAT_EQ(m_shake->shakePower, 0.7f);

    Testing::StepSeconds(0.5f, FRAME);
    m_shake->PlaySmallShake();
    m_shake->PlayFeverShake();
    m_shake->PlayPerfectShake();
    EXPECT_FLOAT_EQ(m_shake->TargetTime(), 4.0f);
    EXPECT_FLOAT_EQ(m_shake->shakePower, 0.7f);

    // The big shake, 0.8 s after the start.
    Testing::StepSeconds(0.4f, FRAME);
    EXPECT_FLOAT_EQ(m_shake->TargetTime(), 2.0f);
    EXPECT_FLOAT_EQ(m_shake->shakePower, 1.0f);
    Testing::StepSeconds(1.8f, FRAME);
    EXPECT_TRUE(m_shake->IsDoingBigShake());
    Testing::StepSeconds(0.5f, FRAME);
    EXPECT_FALSE(m_shake->IsDoingBigShake());

    // The same call that was turned away earlier now sets its own time and power, so the block
    // ends with the big shake.
    m_shake->PlaySmallShake();
    EXPECT_FLOAT_EQ(m_shake->TargetTime(), 0.1f);
    EXPECT_FLOAT_EQ(m_shake->shakePower, 0.2f);
}

TEST(PixelArtCameraTest, SizesItsOrthographicCameraFromTheScreenHeight)
{
    Handle<Camera> camera;
    Testing::LoadScene("Pixel",
                       [&]
                       {
                           SceneObject* object = SceneObject::Create("Camera");
                           camera = object->AddComponent<Camera>();
                           object->AddComponent<PixelArtCamera>();
                       });
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 15.0f);
    // The size follows the height at one unit per 128 px: 1280 / 128 = 10, and the 15 before it
    // matches 1920. A frame must run before the new height shows.
    Screen::SetResolution(720, 1280);
    Testing::StepFrames(1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);
}
