/*
 * Turns a request for a clip into a scene object with a running audio source. Requests tied to the
 * camera or an emitter all pass through the five-argument Play, which refuses an empty clip and
 * drops repeats; requests for a point skip the repeat test. Both ways end in StartSound, which
 * builds the object and decides how long it lives. The camera and the mixer group are cached at
 * awake, so emitter sounds started before that carry no group.
 */
#include "helpers/AudioPlayer.h"

#include <string>
#include <string_view>

#include "helpers/Extensions.h"
#include "helpers/SoundLifetime.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using Platform::AudioSource;
using Platform::Log;
using Platform::SceneObject;

namespace
{
constexpr std::string_view MISSING_CLIP_ERROR = "Error! AudioClip = null";
constexpr std::string_view NO_CAMERA_ERROR = "Main Camera destroyed !!! Cannot play sound !!!";
constexpr std::string_view SOUND_OBJECT_PREFIX = "Audio: ";
constexpr std::string_view SOUND_VOLUME_PARAMETER = "SoundVolume";
} // namespace

void AudioPlayer::OnAwake()
{
    SceneSingleton::OnAwake();
    _mainCamera = Platform::Camera::Main();
    // Copied once: a soundMixerGroup assigned after awake does not reach the sounds started later.
    _defaultAudioMixerGroup = soundMixerGroup;
}

void AudioPlayer::OnSceneLoaded(const Platform::Scene& scene, Platform::LoadSceneMode mode)
{
    SceneSingleton::OnSceneLoaded(scene, mode);
    // This object outlives scene changes while the camera may not, so the cached one is looked up
    // again after each load.
    _mainCamera = Platform::Camera::Main();
}

AudioSource* AudioPlayer::Play(const Clip& clip)
{
    // Relies on the camera cached at awake, at the last scene load or by PlayLoop; it does not
    // search for one itself.
    if (!_mainCamera)
    {
        Log::Error(NO_CAMERA_ERROR);
        return nullptr;
    }
    return Play(clip, _mainCamera->GetTransform(), 1.0f, 1.0f, false);
}

AudioSource* AudioPlayer::Play(const Clip& clip, Platform::Transform& emitter, float volume)
{
    return Play(clip, emitter, volume, 1.0f, false);
}

AudioSource* AudioPlayer::PlayLoop(const Clip& clip)
{
    if (!_mainCamera)
    {
        // The camera found here stays cached, so later calls to Play(clip) use it too.
        _mainCamera = Platform::Camera::Main();
    }
    if (!_mainCamera)
    {
        Log::Error(NO_CAMERA_ERROR);
        return nullptr;
    }
    return Play(clip, _mainCamera->GetTransform(), 1.0f, 1.0f, true);
}

AudioSource* AudioPlayer::Play(const Clip& clip, Platform::Transform& emitter, float volume, float pitch,
                               bool loop)
{
    if (!clip)
    {
        Log::Error(MISSING_CLIP_ERROR);
        return nullptr;
    }
    // Only the last clip of the frame is remembered, and the emitter is not compared. Asked for A,
    // A, B, A in one frame, this plays A, refuses the second A, then plays B and A again. In a new
    // frame the comparison is skipped, so A may play at once.
    const std::int64_t frame = Platform::Time::FrameCount();
    if (frame != prevFrameCount)
    {
        prevFrameCount = frame;
    }
    else if (clip == prevClip)
    {
        return nullptr;
    }
    prevClip = clip;

    return StartSound(clip, emitter.Position(), &emitter, volume, pitch, _defaultAudioMixerGroup, loop);
}

AudioSource* AudioPlayer::Play(const Clip& clip, Platform::Vector3 point, float volume, float pitch)
{
    if (!clip)
    {
        Log::Error(MISSING_CLIP_ERROR);
        return nullptr;
    }
    // Leaves prevClip and prevFrameCount alone, so a sound at a point neither blocks nor is
    // blocked by an emitter sound of the same clip.
    return StartSound(clip, point, nullptr, volume, pitch, nullptr, false);
}

// Needs a clip that is not null, as its name and length are read here; both callers test that
// first. A null parent leaves the object standing at the point, and a null group leaves the source
// without one.
AudioSource* AudioPlayer::StartSound(const Clip& clip, Platform::Vector3 position,
                                     Platform::Transform* parent, float volume, float pitch,
                                     std::shared_ptr<Platform::AudioMixerGroup> group, bool loop)
{
    SceneObject* object = SceneObject::Create(std::string(SOUND_OBJECT_PREFIX) + clip->Name());
    object->GetTransform().SetPosition(position);
    if (parent)
    {
        object->GetTransform().SetParent(parent);
    }
    AudioSource* source = object->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetOutputGroup(std::move(group));
    source->Play();
    if (loop)
    {
        // A loop gets no SoundLifetime, so nothing here ends it; the caller has to keep hold of
        // the source.
        source->SetLoop(true);
    }
    else
    {
        // Gone once heard: the sound's length in real time, as the sound itself runs.
        object->AddComponentWith<SoundLifetime>([&clip](SoundLifetime& lifetime)
                                                { lifetime.seconds = clip->Length(); });
    }
    return source;
}

void AudioPlayer::SetVolume(bool on)
{
    // Without a mixer the request is logged and dropped; it is not remembered for later.
    if (!audioMixer)
    {
        Log::Error("AudioPlayer has no mixer to set the sound volume on.");
        return;
    }
    Extensions::EnableAudio(*audioMixer, SOUND_VOLUME_PARAMETER, on);
}
