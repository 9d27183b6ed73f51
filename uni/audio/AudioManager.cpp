/*
 * Resolves a play request step by step: a property leads to a name or an asset, the asset to its
 * Sound, the Sound to a PlaySoundCommand, and the command to a controller and its audio source.
 * The overloads of PlaySound are these steps, and a caller may enter at any of them. Volume
 * factors are multiplied on the way down. The name table is filled in OnCreated, while controllers
 * add and remove themselves through Register and Unregister.
 */
#include "uni/audio/AudioManager.h"

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "uni/SingletonClaim.h"

namespace UniAudio
{

namespace
{
using Platform::Log;

constexpr std::string_view NO_MAIN_SOURCE = "No Audio Source Controller Available!";
constexpr std::string_view SOUND_NOT_FOUND = "Sound not found : ";
constexpr std::string_view SOUND_ASSET_NULL = "SoundAsset null";
constexpr std::string_view SOURCE_NOT_FOUND_START = "Audio source controller : ";
constexpr std::string_view SOURCE_NOT_FOUND_END = " not found.";
} // namespace

void AudioManager::OnCreated()
{
    // A duplicate leaves before it fills tables or touches the stored mute switch.
    if (!Uni::ClaimSingleton(instance, *this))
    {
        return;
    }
    for (const std::shared_ptr<SoundAsset>& asset : soundAssetsCallableByName)
    {
        if (!asset)
        {
            continue;
        }
        // try_emplace leaves an existing entry untouched, so the order of the list decides which
        // of two equal names wins.
        if (!soundByName.try_emplace(asset->name, asset).second)
        {
            Log::Warning("AudioManager: a second sound is named \"" + asset->name + "\"; the first is kept.");
        }
    }
    mute = LastLaunchMute();
    // Written back, so the key exists from now on.
    SetLastLaunchMute(mute);
}

void AudioManager::OnDestroyed()
{
    // A duplicate being destroyed must not clear the handle of the instance in use.
    if (instance.Get() == this)
    {
        instance.Reset();
    }
}

AudioManager* AudioManager::InstanceFor(std::string_view caller)
{
    AudioManager* manager = Instance();
    if (!manager)
    {
        Log::Warning("No audio manager: " + std::string(caller) + " plays nothing.");
    }
    return manager;
}

void AudioManager::SetMute(bool muted)
{
    // Sources follow at their controllers' next OnLateFrame, which reads this field, not the
    // stored value.
    mute = muted;
    SetLastLaunchMute(muted);
}

bool AudioManager::LastLaunchMute()
{
    return Platform::Prefs::GetInt(lastLaunchMuteSaveKey, 0) != 0;
}

void AudioManager::SetLastLaunchMute(bool muted)
{
    Platform::Prefs::SetInt(lastLaunchMuteSaveKey, muted ? 1 : 0);
}

AudioSourceController* AudioManager::MainActiveAudioSourceController() const
{
    // Searched anew on every call, so when one candidate is disabled the next valid one takes over
    // at once.
    for (const Platform::Handle<AudioSourceController>& candidate : defaultSoundAudioSources)
    {
        if (candidate && candidate->Valid())
        {
            return candidate.Get();
        }
    }
    Log::Warning(NO_MAIN_SOURCE);
    return nullptr;
}

// Registering the same controller twice succeeds without change. The object must keep its name
// until Unregister, because both methods look the entry up by the current name.
bool AudioManager::Register(AudioSourceController& controller)
{
    const std::string& name = controller.GetSceneObject().GetName();
    auto [it, added] = audioSourceByNames.try_emplace(name, &controller);
    if (added || it->second.Get() == &controller)
    {
        return true;
    }
    if (!it->second)
    {
        // The earlier holder of the name is gone.
        it->second = &controller;
        return true;
    }
    Log::Warning("AudioManager: a second audio source controller is named \"" + name +
                 "\"; it is not registered.");
    return false;
}

void AudioManager::Unregister(AudioSourceController& controller)
{
    auto it = audioSourceByNames.find(controller.GetSceneObject().GetName());
    // A controller that was refused for its name must not remove the living holder's entry; an
    // entry whose controller is gone may be erased by anyone of that name.
    if (it != audioSourceByNames.end() && (it->second.Get() == &controller || !it->second))
    {
        audioSourceByNames.erase(it);
    }
}

AudioSourceController* AudioManager::FindAudioSourceController(std::string_view name) const
{
    auto it = audioSourceByNames.find(name);
    // Null also when the name is known but its controller no longer exists.
    return it != audioSourceByNames.end() ? it->second.Get() : nullptr;
}

void AudioManager::PlaySound(const SoundProperty& soundProperty, float volume)
{
    if (soundProperty.type == SoundProperty::EPropertyType::ByName)
    {
        PlaySound(std::string_view(soundProperty.soundName), volume);
    }
    else
    {
        PlaySound(soundProperty.soundAsset, volume);
    }
}

void AudioManager::PlaySound(std::string_view soundName, float volume)
{
    // Finds only assets listed in soundAssetsCallableByName when OnCreated ran.
    auto it = soundByName.find(soundName);
    if (it == soundByName.end())
    {
        Log::Warning(std::string(SOUND_NOT_FOUND) + std::string(soundName));
        return;
    }
    PlaySound(it->second, volume);
}

void AudioManager::PlaySound(const std::shared_ptr<SoundAsset>& soundAsset, float volume)
{
    // A null asset and an asset without a sound end in the same warning.
    Sound* sound = soundAsset ? soundAsset->GetSound() : nullptr;
    if (!sound)
    {
        Log::Warning(SOUND_ASSET_NULL);
        return;
    }
    PlaySound(*sound, volume);
}

void AudioManager::PlaySound(Sound& sound, float volume)
{
    // The Sound's own command object is passed in and then played; a false result ends the request
    // without a log entry.
    if (sound.UpdatePlaySoundCommand(sound.playSoundCommand))
    {
        PlaySound(sound.playSoundCommand, volume);
    }
}

void AudioManager::PlaySound(const PlaySoundCommand& playSoundCommand, float volume)
{
    // Must come before Volume(), which asks for the volume of the whole layer chain and needs that
    // chain to end.
    if (playSoundCommand.soundlayer && playSoundCommand.soundlayer->ChainLoops())
    {
        Log::Error("Sound layer \"" + playSoundCommand.soundlayer->name +
                   "\" has a parent chain that loops back on itself; nothing is played.");
        return;
    }
    // With a command volume of 0.5, a layer chain at 0.8 and an argument of 0.5, the clip is
    // played at 0.2.
    const float commandVolume = playSoundCommand.Volume();
    AudioSourceController* controller = nullptr;
    if (!playSoundCommand.audioSourceName.empty())
    {
        controller = FindAudioSourceController(playSoundCommand.audioSourceName);
        // An unknown name only warns: the controller stays null, and both branches below then use
        // the main one.
        if (!controller)
        {
            Log::Warning(std::string(SOURCE_NOT_FOUND_START) + playSoundCommand.audioSourceName +
                         std::string(SOURCE_NOT_FOUND_END));
        }
    }
    // Loop and pitch take effect only in this branch; the one-shot does not receive them.
    if (playSoundCommand.setAndPlay)
    {
        SetAndPlaySound(controller, playSoundCommand.audioClip, commandVolume * volume, playSoundCommand.loop,
                        playSoundCommand.pitch);
    }
    else
    {
        PlaySound(playSoundCommand.audioClip, controller, commandVolume * volume);
    }
}

void AudioManager::PlaySound(const Clip& clip, AudioSourceController* audioSourceController,
                             float volumeScale)
{
    // Tested before the main controller is looked up, so a muted game logs no warning about a
    // missing one.
    if (mute)
    {
        return;
    }
    AudioSourceController* controller =
        audioSourceController ? audioSourceController : MainActiveAudioSourceController();
    if (!controller)
    {
        return;
    }
    // If the controller has no audio source, null goes on, and that overload turns to the main
    // source.
    PlaySound(clip, controller->GetAudioSource(), volumeScale);
}

void AudioManager::PlaySound(const Clip& clip, float volumeScale)
{
    if (mute)
    {
        return;
    }
    const AudioSourceController* controller = MainActiveAudioSourceController();
    // A main controller without a source ends the request here, silently; there is no further
    // fallback.
    if (Platform::AudioSource* source = controller ? controller->GetAudioSource() : nullptr)
    {
        source->PlayOneShot(clip, volumeScale);
    }
}

void AudioManager::PlaySound(const Clip& clip, Platform::AudioSource* audioSource)
{
    // Unlike the overload with a volume, a null source here means silence, not the main source.
    if (mute || !audioSource)
    {
        return;
    }
    audioSource->PlayOneShot(clip, 1.0f);
}

void AudioManager::PlaySound(const Clip& clip, Platform::AudioSource* audioSource, float volumeScale)
{
    if (mute)
    {
        return;
    }
    if (!audioSource)
    {
        PlaySound(clip, volumeScale);
        return;
    }
    if (audioSource->IsActiveAndEnabled())
    {
        audioSource->PlayOneShot(clip, volumeScale);
    }
}

// Mute is not tested here: the source starts anyway, so a loop begun while muted can be heard once
// the sound is switched on. The two scales stay on the controller until changed again.
void AudioManager::SetAndPlaySound(AudioSourceController* audioSourceController, const Clip& clip,
                                   float volumeScale, bool loop, float pitch)
{
    AudioSourceController* controller =
        audioSourceController ? audioSourceController : MainActiveAudioSourceController();
    Platform::AudioSource* source = controller ? controller->GetAudioSource() : nullptr;
    if (!source)
    {
        return;
    }
    source->SetClip(clip);
    source->SetLoop(loop);
    // Goes through the controller, because its OnLateFrame overwrites a volume or pitch set
    // directly on the source.
    controller->SetVolumeScale(volumeScale);
    controller->SetPitchScale(pitch);
    if (source->IsActiveAndEnabled())
    {
        source->Play();
    }
    else
    {
        // Play is left out for a source that is not active; this flag makes it start when it
        // becomes so.
        source->SetPlayOnAwake(true);
    }
}

} // namespace UniAudio
