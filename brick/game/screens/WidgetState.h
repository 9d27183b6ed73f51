#pragma once
// One-line state changes the brick screens make on widgets they may lack: each does nothing when
// the handle is empty (an optional widget the layout left out) or the service is absent.

#include <memory>
#include <string_view>

#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/widgets/JumppingIndicator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace Talvor::Screens
{

inline void SetActive(const Platform::Handle<Platform::SceneObject>& object, bool active)
{
    if (Platform::SceneObject* target = object.Get())
    {
        target->SetActive(active);
    }
}

inline void SetActive(const Platform::Handle<Platform::Transform>& transform, bool active)
{
    if (Platform::Transform* target = transform.Get())
    {
        target->GetSceneObject().SetActive(active);
    }
}

inline void SetInteractable(const Platform::Handle<Platform::UI::Button>& button, bool interactable)
{
    if (Platform::UI::Button* target = button.Get())
    {
        target->SetInteractable(interactable);
    }
}

// A marker and its hop, switched together.
inline void SetIndicator(const Platform::Handle<Platform::SceneObject>& indicator,
                         const Platform::Handle<Qel::UI::Helper::JumppingIndicator>& jump, bool on)
{
    SetActive(indicator, on);
    if (Qel::UI::Helper::JumppingIndicator* hop = jump.Get())
    {
        hop->SetIsActive(on);
    }
}

// The layer opened with no arguments; none without a screen manager or template.
inline Qel::UI::UILayer* OpenLayer(std::string_view name)
{
    return Qel::UI::UIManager::IsValidInstance() ? Qel::UI::UIManager::Instance()->Open(name) : nullptr;
}

// Moving between two layers that open each other: back to `other` when it lies open under `from`,
// otherwise `other` opens over it.
inline void OpenOrReturnTo(Qel::UI::UILayer& from, std::string_view other)
{
    Qel::UI::UIManager* ui = Qel::UI::UIManager::Instance();
    if (!ui)
    {
        return;
    }
    if (ui->IsOpen(other))
    {
        from.Close();
        return;
    }
    ui->Open(other, {});
}

inline void PlayUISound(const std::shared_ptr<const Platform::AudioClip>& clip)
{
    if (clip && Qel::Sound::SoundManager::IsValidInstance())
    {
        Qel::Sound::SoundManager::Instance()->PlayUISfx(clip);
    }
}

inline void PlayUISound(std::string_view name)
{
    if (Qel::Sound::SoundManager::IsValidInstance())
    {
        Qel::Sound::SoundManager::Instance()->PlayUISfx(name);
    }
}

} // namespace Talvor::Screens
