/*
 * Fills the settings widgets from Options and the game service at each opening, and carries the
 * player's changes back. A toggle handler writes one option and then calls OnApplyOption, which
 * broadcasts a single message for all of them. Sign-in runs through an asynchronous callback, and
 * both it and sign-out end in UpdateSignInOutState, so the two buttons show what the service
 * reports.
 */
#include "brick/game/screens/UISetting.h"

#include "brick/framework/EventMessenger.h"
#include "brick/framework/Options.h"
#include "brick/framework/table/TextTable.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/MainScene.h"
#include "brick/game/screens/UIHowToPlay.h"
#include "brick/game/services/SocialPlatform.h"
#include "platform/core/Application.h"
#include "platform/services/GameServices.h"

namespace Talvor
{

namespace
{
// Sets the toggle without raising its change event, so filling the widgets at an opening does not
// run the handlers below. An unassigned toggle is skipped.
void SetToggle(const Platform::Handle<Platform::UI::Toggle>& toggle, bool on)
{
    if (Platform::UI::Toggle* target = toggle.Get())
    {
        target->SetIsOnWithoutNotify(on);
    }
}

void SetShown(const Platform::Handle<Platform::UI::Button>& button, bool shown)
{
    if (Platform::UI::Button* target = button.Get())
    {
        target->GetSceneObject().SetActive(shown);
    }
}
} // namespace

void UISetting::OnCreated()
{
    UILayer::OnCreated();
    if (Platform::SceneObject* group = m_signGroup.Get())
    {
        group->SetActive(Platform::Application::Platform() != Platform::RuntimePlatform::IPhone);
    }
}

void UISetting::OnOpen()
{
    UILayer::OnOpen();
    SetToggle(m_soundToggle, Options::SoundOn());
    SetToggle(m_vibrationToggle, Options::Vibration());
    SetToggle(m_pushToggle, Options::AllowNotification());
    if (Platform::UI::Text* version = m_versionText.Get())
    {
        version->SetText(Qel::Table::TextTable::Localize(VERSION_ID) + " " +
                         Platform::Application::Version());
    }
    UpdateSignInOutState();
    SetShown(m_withDrawButton, false);
    // Set last and not cleared here again: toggle changes that arrive before the first opening has
    // got this far are dropped by the handlers.
    m_initialized = true;
}

void UISetting::OnApplyOption()
{
    // Sent after the option is stored, so a listener that reads Options gets the new value.
    EventMessenger::Broadcast(Message::OptionChanged);
}

void UISetting::OnSoundToggle(bool on)
{
    if (!m_initialized)
    {
        return;
    }
    Options::SetSoundOn(on);
    OnApplyOption();
}

void UISetting::OnVibrationToggle(bool on)
{
    if (!m_initialized)
    {
        return;
    }
    Options::SetVibration(on);
    OnApplyOption();
}

void UISetting::OnPushToggle(bool on)
{
    if (!m_initialized)
    {
        return;
    }
    Options::SetAllowNotification(on);
    OnApplyOption();
}

void UISetting::OnHowToPlay()
{
    if (Qel::UI::UIManager* manager = Qel::UI::UIManager::Instance())
    {
        manager->Open(UIHowToPlay::LAYER_NAME);
    }
    Close();
}

void UISetting::UpdateSignInOutState()
{
    // With neither button assigned there is nothing to show, and the service is not asked.
    if (!m_signInButton && !m_signOutButton)
    {
        return;
    }
    const bool signedIn = Platform::GameServices::IsSignedIn();
    SetShown(m_signInButton, !signedIn);
    SetShown(m_signOutButton, signedIn);
}

void UISetting::OnSignIn()
{
    // The answer can come after this layer is gone, so the callback holds a handle and not a bare
    // pointer. The main scene gets the result either way.
    Services::SocialPlatform::SignIn(
        [self = Platform::Handle<UISetting>(this)](bool result)
        {
            // The main scene's result handler loads the achievements of a player now signed in.
            if (MainScene* scene = MainScene::Instance.Get())
            {
                scene->SocialPlatform().OnSignInResult(result);
            }
            if (UISetting* setting = self.Get())
            {
                // Reads the state from the service again instead of using the result, so a failed
                // attempt leaves the sign-in button up if the player is still signed out.
                setting->UpdateSignInOutState();
            }
        });
}

void UISetting::OnSignOut()
{
    Services::SocialPlatform::SignOut();
    UpdateSignInOutState();
}

} // namespace Talvor
