/*
 * Checks AudioPlayer and the small components that feed it, in a scene the fixture builds again
 * for each test. Play is judged by the source it returns, or by null when nothing is played.
 * Frames are stepped by hand, so starts, lifetimes and destruction fall at known points. Where a
 * source is expected to die it is held by a handle, since a raw pointer could not be tested
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "helpers/AudioPlayer.h"
#include "helpers/AudioPlayerTask.h"
#include "helpers/USoundManager.h"
#include "helpers/USoundOnClick.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"

using namespace Platform;

namespace
{

// A scene with a main camera and the player.
class AudioPlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Testing::LoadScene("Sound",
                           [this]
                           {
                               SceneObject* camera = SceneObject::Create("Main Camera");
                               camera->SetTag(Camera::MAIN_CAMERA_TAG);
                               m_camera = camera->AddComponent<Camera>();
                               // The callback gives the player its mixer group as part of the
                               // set-up, so tests need no routing step of their own.
                               m_player = SceneObject::Create("Player")->AddComponentWith<AudioPlayer>(
                                   [this](AudioPlayer& p) { p.soundMixerGroup = m_group; });
                           });
    }

    // These members are initialised before SetUp runs, so the scene builder can use them. The
    // mixer has to stay declared above the group, which is made from it.
    std::shared_ptr<AudioMixer> m_mixer = AudioMixer::Create("Mixer");
    std::shared_ptr<AudioMixerGroup> m_group = m_mixer->AddGroup("Sound");
    AudioPlayer::Clip m_clip = AudioClip::Create("pop", 1.0f);
    AudioPlayer::Clip m_other = AudioClip::Create("ding", 1.0f);
    Handle<Camera> m_camera;
    Handle<AudioPlayer> m_player;
};

TEST_F(AudioPlayerTest, APlayedSoundHasItsOwnObjectOnTheCamera)
{
    AudioSource* source = m_player->Play(m_clip);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetSceneObject().GetName(), "Audio: pop");
    EXPECT_EQ(source->GetTransform().Parent(), &m_camera->GetTransform());
    EXPECT_EQ(source->Clip(), m_clip);
    EXPECT_EQ(source->OutputGroup(), m_group);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioPlayerTest, TheSameClipTwiceInOneFramePlaysOnce)
{
    EXPECT_NE(m_player->Play(m_clip), nullptr);
    // Null here means the repeat was dropped, not that playing failed.
    EXPECT_EQ(m_player->Play(m_clip), nullptr);
    // A, B, A: all three.
    EXPECT_NE(m_player->Play(m_other), nullptr);
    EXPECT_NE(m_player->Play(m_clip), nullptr);
    Testing::StepFrames(1);
    // This clip was also the last one played, so only the new frame can have lifted the block.
    EXPECT_NE(m_player->Play(m_clip), nullptr);
}

TEST_F(AudioPlayerTest, OneShotsLastTheirLengthInRealTime)
{
    struct Case
    {
        float timeScale;
    };
    // Normal, slowed, stopped and doubled game time all have to give the same lifetime.
    for (const Case c : {Case{1.0f}, Case{0.5f}, Case{0.0f}, Case{2.0f}})
    {
        SCOPED_TRACE(c.timeScale);
        Time::SetTimeScale(c.timeScale);
        Handle<AudioSource> source = m_player->Play(m_clip);
        Testing::StepFrames(1);
        // At time scale 0 the sound is not cut in the frame it was made.
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->IsPlaying());
        // The clip lasts 1 s: the source must still exist at 0.9 s plus one frame and be gone at
        // 1.1 s plus one frame.
        Testing::StepSeconds(0.9f);
        EXPECT_TRUE(source);
        Testing::StepSeconds(0.2f);
        EXPECT_FALSE(source);
    }
}

TEST_F(AudioPlayerTest, ALoopStaysAfterItsClipEnds)
{
    Handle<AudioSource> loop = m_player->PlayLoop(m_clip);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->Loop());
    // Three times the clip's length, well past the point where a one-shot of the same clip is
    // destroyed.
    Testing::StepSeconds(3.0f);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(AudioPlayerTest, APositionalSoundIsNotDeduplicatedNorRouted)
{
    AudioSource* first = m_player->Play(m_clip, Vector3(3, 4, 0));
    // Same clip, place and frame as the call above; Play without a position would return null
    // here.
    AudioSource* second = m_player->Play(m_clip, Vector3(3, 4, 0), 0.5f, 2.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetTransform().Parent(), nullptr);
    EXPECT_EQ(first->GetTransform().Position(), Vector3(3, 4, 0));
    // The player does have a group, so a null group shows that positional sounds bypass it.
    EXPECT_EQ(first->OutputGroup(), nullptr);
    EXPECT_FLOAT_EQ(second->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(second->Pitch(), 2.0f);
}

TEST_F(AudioPlayerTest, MissingClipOrCameraIsLoggedAndPlaysNothing)
{
    {
        LogCapture log;
        EXPECT_EQ(m_player->Play(nullptr), nullptr);
        EXPECT_EQ(m_player->Play(nullptr, Vector3::Zero()), nullptr);
        // One message from each of the two overloads.
        EXPECT_EQ(log.Count("Error! AudioClip = null"), 2);
    }
    Object::Destroy(&m_camera->GetSceneObject());
    // The frame lets the destruction finish before the player looks for its camera.
    Testing::StepFrames(1);
    LogCapture log;
    EXPECT_EQ(m_player->Play(m_clip), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Main Camera destroyed !!! Cannot play sound !!!"));
}

TEST_F(AudioPlayerTest, FindsTheNewCameraAfterASceneLoadAndSurvivesIt)
{
    Testing::LoadScene("Next",
                       []
                       {
                           SceneObject* camera = SceneObject::Create("Other Camera");
                           camera->SetTag(Camera::MAIN_CAMERA_TAG);
                           camera->AddComponent<Camera>();
                       });
    // The player comes from the first scene and has to outlive the load. Its camera does not, so
    // Play has to find the new one by tag.
    ASSERT_TRUE(m_player);
    AudioSource* source = m_player->Play(m_clip);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetTransform().Parent()->GetSceneObject().GetName(), "Other Camera");
}

TEST_F(AudioPlayerTest, TheVolumeSwitchSetsTheMixerParameter)
{
    // The parameter starts at 0, so reading -80 below proves that switching the volume off changed
    // it.
    m_mixer->ExposeParameter("SoundVolume", 0.0f, m_group);
    m_player->audioMixer = m_mixer;
    m_player->SetVolume(false);
    float db = 0.0f;
    ASSERT_TRUE(m_mixer->GetFloat("SoundVolume", db));
    EXPECT_EQ(db, -80.0f);
    m_player->SetVolume(true);
    m_mixer->GetFloat("SoundVolume", db);
    EXPECT_EQ(db, 0.0f);
}

TEST_F(AudioPlayerTest, AButtonPlaysTheClickSound)
{
    SceneObject::Create("Sounds")->AddComponentWith<USoundManager>([this](USoundManager& s)
                                                                   { s.buttonSound = m_other; });
    SceneObject* buttonObject = SceneObject::Create("Button");
    // The button has to be there before USoundOnClick is added, because that looks for it in
    // OnCreated and wires nothing without it.
    UI::Button* button = buttonObject->AddComponent<UI::Button>();
    buttonObject->AddComponent<USoundOnClick>();
    Testing::StepFrames(1);
    button->Press();
    // The source is found by its object's name, which carries the clip's name, so this also shows
    // that the manager's clip was the one played.
    EXPECT_NE(m_camera->GetTransform().Find("Audio: ding"), nullptr);
}

TEST_F(AudioPlayerTest, WithoutAButtonTheClickComponentIsInert)
{
    LogCapture log;
    SceneObject::Create("Plain")->AddComponent<USoundOnClick>();
    // No frame is stepped first: the error has to be logged while the component is being added.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing Button script on Plain"));
}

TEST_F(AudioPlayerTest, ATaskPlaysItsClipWhenItStarts)
{
    SceneObject::Create("Task")->AddComponentWith<AudioPlayerTask>([this](AudioPlayerTask& t)
                                                                   { t.targetClip = m_clip; });
    // The task plays from OnStarted, so a frame has to pass before the camera has the sound as its
    // child.
    Testing::StepFrames(1);
    EXPECT_EQ(m_camera->GetTransform().ChildCount(), 1);
}

} // namespace
