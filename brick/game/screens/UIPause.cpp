/*
 * Freezes the game by setting the global time scale to zero on opening, and on closing puts the
 * earlier scale back and broadcasts Resume. The toggles write straight to the options and announce
 * the change, while going home and replaying first ask through a message box whose callback closes
 * this layer and then starts the move.
 */
#include "brick/game/screens/UIPause.h"

#include "brick/framework/EventMessenger.h"
#include "brick/framework/Options.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "brick/game/screens/LobbySubscene.h"
#include "brick/game/screens/ScreenArgs.h"
#include "brick/game/screens/UIHowToPlay.h"
#include "platform/core/Time.h"

namespace Talvor
{

void UIPause::OnOpen()
{
    UILayer::OnOpen();
    if (Platform::UI::Toggle* sound = m_soundToggle.Get())
    {
        // Set without notifying, so that showing the stored option does not count as a change by
        // the player.
        sound->SetIsOnWithoutNotify(Options::SoundOn());
    }
    if (Platform::UI::Toggle* vibration = m_vibrationToggle.Get())
    {
        vibration->SetIsOnWithoutNotify(Options::Vibration());
    }
    if (Platform::UI::Button* retry = m_retryButton.Get())
    {
        retry->SetInteractable(Screens::ScreenArgs(GetArguments()).Bool(0, true));
    }
    // Read before the scale is set to 0, because OnClose restores this value; in the other order
    // the game would stay frozen after closing.
    m_befTimeScale = Platform::Time::TimeScale();
    Platform::Time::SetTimeScale(0.0f);
}

void UIPause::OnClose()
{
    Platform::Time::SetTimeScale(m_befTimeScale);
    EventMessenger::Broadcast(Message::Resume);
    UILayer::OnClose();
}

void UIPause::OnSoundToggle(bool on)
{
    Options::SetSoundOn(on);
    EventMessenger::Broadcast(Message::OptionChanged);
}

void UIPause::OnVibrationToggle(bool on)
{
    Options::SetVibration(on);
    EventMessenger::Broadcast(Message::OptionChanged);
}

void UIPause::OnHowToPlay()
{
    if (Qel::UI::UIManager* manager = Qel::UI::UIManager::Instance())
    {
        manager->Open(UIHowToPlay::LAYER_NAME);
    }
}

void UIPause::OnHome()
{
    Qel::UI::UIManager::MessageBox(
        CAPTION_ID, HOME_QUESTION_ID, {}, NO_ID,
        [self = Platform::Handle<UIPause>(this)]
        {
            // The callback holds a handle, not a raw pointer, so an answer given after this layer
            // is gone still leads to the lobby.
            if (UIPause* pause = self.Get())
            {
                // The lobby runs at the normal pace whatever the pause found.
                pause->m_befTimeScale = 1.0f;
                pause->Close();
            }
            if (SubsceneManager* subscenes = SubsceneManager::Instance())
            {
                subscenes->Activate(LobbySubscene::NAME, HOME_FADE, {});
            }
        },
        YES_ID);
}

void UIPause::OnRetry()
{
    Qel::UI::UIManager::MessageBox(
        CAPTION_ID, RETRY_QUESTION_ID, {}, NO_ID,
        [self = Platform::Handle<UIPause>(this)]
        {
            if (UIPause* pause = self.Get())
            {
                pause->Close();
            }
            EventMessenger::Broadcast(Message::ReplayLevel);
        },
        YES_ID);
}

} // namespace Talvor
