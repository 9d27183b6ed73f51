/*
 * Checks that a shake enlarges the orthographic camera's size for a while and then puts the exact
 * size back. Tests load a scene with one camera, start a shake through the static call and step
 * frames until the instance reports that it has stopped. The duration works as a decaying value
 * that ends the shake at 0.01, not as a time in seconds.
 */
#include <gtest/gtest.h>

#include "brick/game/board/CameraShake.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestScene.h"

namespace
{
using Platform::Testing::StepFrames;
using Talvor::CameraShake;

constexpr float SIZE = 7.0f;

Platform::Camera* LoadShakeScene(bool debugMode = false)
{
    Platform::Testing::LoadScene("Shake",
                                 [debugMode]
                                 {
                                     Platform::SceneObject* camera =
                                         Platform::SceneObject::Create("Main Camera");
                                     // Camera::Main() at the end finds the camera by this tag.
                                     camera->SetTag(Platform::Camera::MAIN_CAMERA_TAG);
                                     camera->AddComponent<Platform::Camera>()->SetOrthographicSize(SIZE);
                                     camera->AddComponentWith<CameraShake>(
                                         [debugMode](CameraShake& s)
                                         {
                                             s.debugMode = debugMode;
                                             s.shakeAmount = 0.2f;
                                             s.shakeDuration = 0.015f;
                                         });
                                 });
    return Platform::Camera::Main();
}

// Frames until the size is back and the shake has ended.
int FramesOfShake(Platform::Camera& camera, float& largest)
{
    int frames = 0;
    largest = camera.OrthographicSize();
    // The cap of 1000 frames turns a shake that does not end into a failed count instead of a
    // hang.
    while (CameraShake::Instance()->IsRunning() && frames < 1000)
    {
        StepFrames(1);
        ++frames;
        largest = std::max(largest, camera.OrthographicSize());
        // The shake only adds to the size: with an amount of 0.2 it stays between 7.0 and 7.2,
        // plus a little for rounding.
        EXPECT_GE(camera.OrthographicSize(), SIZE);
        EXPECT_LE(camera.OrthographicSize(), SIZE + 0.2f + 1e-5f);
    }
    return frames;
}

TEST(CameraShake, ARowBlastTremblesForAbout25FramesAndRestoresTheSize)
{
    Platform::Camera* camera = LoadShakeScene();
    ASSERT_NE(CameraShake::Instance(), nullptr);
    CameraShake::Shake(0.2f, 0.015f);
    EXPECT_TRUE(CameraShake::Instance()->IsRunning());
    float largest = 0.0f;
    const int frames = FramesOfShake(*camera, largest);
    // 0.015 * (59/60)^n falls to 0.01 after 25 frames; the last one restores the size.
    EXPECT_EQ(frames, 25);
    EXPECT_GT(largest, SIZE);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), SIZE);
    EXPECT_FLOAT_EQ(CameraShake::Instance()->DefaultSize(), SIZE);
}

TEST(CameraShake, TooShortAShakeEndsInItsFirstFrame)
{
    Platform::Camera* camera = LoadShakeScene();
    // 0.01 is already at the end value, so the shake is over when the call returns, with no frame
    // stepped.
    CameraShake::Shake(0.2f, 0.01f);
    EXPECT_FALSE(CameraShake::Instance()->IsRunning());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), SIZE);
}

TEST(CameraShake, TwoShakesInOneFrameRunAsOneWithTheSecondValues)
{
    Platform::Camera* camera = LoadShakeScene();
    CameraShake::Shake(0.2f, 0.015f);
    CameraShake::Shake(0.5f, 0.05f);
    float largest = 0.0f;
    int frames = 0;
    // Stepped here and not through FramesOfShake, whose upper limit of SIZE + 0.2 does not fit the
    // second amount of 0.5.
    while (CameraShake::Instance()->IsRunning() && frames < 1000)
    {
        StepFrames(1);
        ++frames;
        largest = std::max(largest, camera->OrthographicSize());
    }
    // 0.05 * (59/60)^n falls to 0.01 after 96 frames.
    EXPECT_GT(frames, 90);
    // A size above 7.2 is out of reach for the first amount, so it proves that the second one is
    // in use.
    EXPECT_GT(largest, SIZE + 0.2f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), SIZE);
}

TEST(CameraShake, DebugModeShakesAtStartAndNoInstanceMeansNoShake)
{
    Platform::Camera* camera = LoadShakeScene(true);
    float largest = 0.0f;
    // No Shake call was made; the run comes from debugMode with the scene's own 0.2 and 0.015,
    // which last about 25 frames.
    EXPECT_GT(FramesOfShake(*camera, largest), 20);
    Platform::Object::DestroyImmediate(&CameraShake::Instance()->GetSceneObject());
    EXPECT_EQ(CameraShake::Instance(), nullptr);
    // Passes by returning normally: with no instance the call has nothing to shake and must not
    // crash.
    CameraShake::Shake();
}

} // namespace
