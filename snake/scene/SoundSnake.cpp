/*
 * Plays effects and music by index through audio sources. Multi-voice effects are copied at start
 * into a flat list with a fixed number of slots each, single effects have their sources looked up
 * once, and music tracks are looked up at each call. An index out of range or a missing source is
 * silently ignored. The two switches are checked when a sound is asked for, so turning one off
 * does not stop what is already playing.
 */
#include "snake/scene/SoundSnake.h"

#include <cstddef>

#include "platform/core/ResetHook.h"
#include "platform/core/SingleInstance.h"

using namespace Platform;

namespace
{
Platform::AudioSource* At(const std::vector<Handle<AudioSource>>& sources, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= sources.size())
    {
        return nullptr;
    }
    return sources[static_cast<std::size_t>(index)].Get();
}
} // namespace

void SoundSnake::OnCreated()
{
    static const ResetHook s_reset{[] { instance.Reset(); }};
    instance = this;
}

void SoundSnake::OnDestroyed()
{
    ReleaseInstance(instance, *this);
}

void SoundSnake::OnStarted()
{
    MAXFXLOOP = 3;
    SoundFXLoop.clear();
    SourceFXLoop.clear();
    for (const Handle<SceneObject>& model : SoundFXMulty)
    {
        for (int voice = 0; voice < MAXFXLOOP; ++voice)
        {
            SceneObject* copy = model ? SceneObject::Instantiate(*model, &GetTransform()) : nullptr;
            if (copy)
            {
                // A template may be kept inactive; its voices must be able to play.
                copy->SetActive(true);
            }
            // A missing template still takes its three empty slots; otherwise the voices of later
            // effects would shift and the wrong sound would play.
            SoundFXLoop.push_back(copy);
            SourceFXLoop.push_back(copy ? copy->GetComponent<AudioSource>() : nullptr);
        }
    }
    SourceSFX.clear();
    for (const Handle<SceneObject>& single : SoundFXSingle)
    {
        SourceSFX.push_back(single ? single->GetComponent<AudioSource>() : nullptr);
    }
}

void SoundSnake::PlaySoundFXLoop(int index)
{
    if (!SoundSfx || index < 0)
    {
        return;
    }
    for (int voice = 0; voice < MAXFXLOOP; ++voice)
    {
        // Effect 1 looks at slots 3, 4 and 5 and starts the first idle one.
        AudioSource* source = At(SourceFXLoop, index * MAXFXLOOP + voice);
        if (source && !source->IsPlaying())
        {
            source->Play();
            return;
        }
    }
}

void SoundSnake::PlaySoundFX(int index)
{
    AudioSource* source = At(SourceSFX, index);
    if (SoundSfx && source && !source->IsPlaying())
    {
        source->Play();
    }
}

void SoundSnake::PlaySoundFXDelayTime(int index, float time)
{
    StartRoutine(PlaySoundFXdelay(index, time));
}

Routine SoundSnake::PlaySoundFXdelay(int index, float time)
{
    if (!SoundSfx)
    {
        co_return;
    }
    // The switch is tested before the wait and again by PlaySoundFX after it, so effects turned
    // off in the meantime stay silent.
    co_await WaitSeconds{time};
    PlaySoundFX(index);
}

AudioSource* SoundSnake::Track(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= SoundBG.size())
    {
        return nullptr;
    }
    const SceneObject* track = SoundBG[static_cast<std::size_t>(index)].Get();
    return track ? track->GetComponent<AudioSource>() : nullptr;
}

void SoundSnake::PlaySoundBG(int index)
{
    AudioSource* track = Track(index);
    // A track that is already playing runs on instead of restarting. This check must come before
    // the stop below, which would silence that track too.
    if (!SoundMusic || !track || track->IsPlaying())
    {
        return;
    }
    SoundBGALLStop();
    track->Play();
}

void SoundSnake::SoundBGALLStop()
{
    for (int i = 0; i < static_cast<int>(SoundBG.size()); ++i)
    {
        SoundBGStop(i);
    }
}

void SoundSnake::SoundBGStop(int index)
{
    if (AudioSource* track = Track(index))
    {
        track->Stop();
    }
}
