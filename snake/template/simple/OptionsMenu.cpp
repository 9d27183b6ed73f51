/*
 * Shows the menu state through an activator, index 1 for open and 0 for closed, and counts down
 * the animated button's idle time.
 */
#include "snake/template/simple/OptionsMenu.h"

#include "platform/core/Time.h"
#include "platform/render/Animator.h"

using namespace Platform;

namespace GameFramework::SimpleGame
{

void OptionsMenu::SetOpen(bool value)
{
    open = value;
    if (UniActivation::Activator* target = activator.Get())
    {
        target->SetSelectedIndex(value ? 1 : 0);
    }
}

void OptionsMenu::Open(bool value)
{
    if (open != value)
    {
        SetOpen(value);
    }
}

void OptionsMenu::OnEnabled()
{
    // Calls SetOpen rather than Close, which would skip the activator when open is already false.
    SetOpen(false);
}

void OptionsMenu::OnDisabled()
{
    if (open)
    {
        SetOpen(false);
    }
}

void OpenOptionsMenu::OnClick()
{
    if (OptionsMenu* menu = optionsMenu.Get())
    {
        menu->ToggleOpen();
    }
}

void ShopButton_IdleState::OnStateEnter(Animator&, const AnimatorStateInfo&, int)
{
    remainingTime = IdleDuration();
    firstIdle = false;
}

void ShopButton_IdleState::OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int)
{
    remainingTime -= Time::DeltaTime();
    // The time is not refilled here, so the trigger is set again on each update until the state is
    // next entered.
    if (remainingTime <= 0.0f)
    {
        animator.SetTrigger(idleEndTrigger);
    }
}

} // namespace GameFramework::SimpleGame
