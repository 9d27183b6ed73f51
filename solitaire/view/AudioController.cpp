/*
 * Plays the game's sounds through one shared audio source, with the clip chosen by its ClipIndex
 * slot. Card moves and the looping background sound set the source's own clip, while the other
 * effects go through OneShotOrStop. Since they share the source, stopping one effect stops
 * whatever else it is playing. The static calls go through the registered instance and do nothing
 * without one, and the playing methods do nothing without a source.
 */
#include "solitaire/view/AudioController.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SingleInstance.h"
#include "solitaire/view/SolitaireInstance.h"

using namespace Platform;

Handle<AudioController> AudioController::s_instance;

AudioController* AudioController::instance()
{
    return s_instance.Get();
}

void AudioController::OnCreated()
{
    Platform::ClaimInstance(s_instance, *this, SOLITAIRE_INSTANCE);
    // A source assigned beforehand is kept; the lookup on the own object is just the fallback.
    if (!m_Control)
    {
        m_Control = GetComponent<AudioSource>();
    }
}

void AudioController::OnDestroyed()
{
    Platform::ReleaseInstance(s_instance, *this);
}

void AudioController::PlaySoundSortCard()
{
    if (AudioSource* source = m_Control.Get())
    {
        source->SetClip(Clip[SORT_CARD]);
        source->Play();
    }
}

// When `on` is false the clip is ignored and the whole source stops.
void AudioController::OneShotOrStop(ClipIndex clip, bool on)
{
    AudioSource* source = m_Control.Get();
    if (!source)
    {
        return;
    }
    if (on)
    {
        source->PlayOneShot(Clip[clip]);
    }
    else
    {
        source->Stop();
    }
}

void AudioController::PlaySoundWrong()
{
    OneShotOrStop(WRONG, true);
}

void AudioController::PlayWinGame(bool on)
{
    OneShotOrStop(WIN, on);
}

void AudioController::PlayLoseGame(bool on)
{
    OneShotOrStop(LOSE, on);
}

void AudioController::PlayButton(bool on)
{
    OneShotOrStop(BUTTON, on);
}

void AudioController::PlayAutoWin(bool on)
{
    OneShotOrStop(AUTO_WIN, on);
}

void AudioController::PlayShowHint(bool on)
{
    OneShotOrStop(SHOW_HINT, on);
}

void AudioController::PlayBackGroundSound()
{
    if (AudioSource* source = m_Control.Get())
    {
        source->SetClip(Clip[WIN]);
        source->SetLoop(true);
        source->Play();
    }
}

void AudioController::OffBackGroundSound()
{
    if (AudioSource* source = m_Control.Get())
    {
        // The loop flag must be cleared, because PlaySoundSortCard plays on the same source
        // without resetting it and would repeat.
        source->SetLoop(false);
        source->Stop();
    }
}

void AudioController::Mute(bool ismute)
{
    isMute = ismute;
    AudioListener::SetVolume(ismute ? 0.0f : 1.0f);
}

void AudioController::SortCard()
{
    if (AudioController* audio = instance())
    {
        audio->PlaySoundSortCard();
    }
}

void AudioController::Wrong()
{
    if (AudioController* audio = instance())
    {
        audio->PlaySoundWrong();
    }
}

void AudioController::Button()
{
    if (AudioController* audio = instance())
    {
        audio->PlayButton(true);
    }
}
