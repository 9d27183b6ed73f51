/*
 * Ties an object's life to a sound: the whole object is destroyed, not just this component, so the
 * source should be playing before the first OnLateFrame.
 */
#include "uni/audio/Editor_PreviewSoundController.h"

#include "platform/core/SceneObject.h"

namespace UniAudio
{

Editor_PreviewSoundController*
Editor_PreviewSoundController::Create(Platform::AudioSource& watchedAudioSource)
{
    return watchedAudioSource.GetSceneObject().AddComponentWith<Editor_PreviewSoundController>(
        [&](Editor_PreviewSoundController& preview) { preview.watchedAudioSource = &watchedAudioSource; });
}

void Editor_PreviewSoundController::OnLateFrame()
{
    const Platform::AudioSource* source = watchedAudioSource.Get();
    // A source that is already gone leaves the object standing.
    if (source && !source->IsPlaying())
    {
        Platform::Object::Destroy(&GetSceneObject());
    }
}

} // namespace UniAudio
