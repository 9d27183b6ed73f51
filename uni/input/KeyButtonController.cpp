/*
 * Presses and releases a button from logical inputs queried through InputManager. OnFrame first
 * follows the button's enabled state, cancelling when it turns off, then lets DriveButton press on
 * a down or release once no key is held.
 */
#include "uni/input/KeyButtonController.h"

#include <algorithm>

#include "uni/input/InputManager.h"

namespace UniButton
{

void KeyButtonController::Cancel()
{
    if (controlledButton)
    {
        controlledButton->Cancel();
    }
    buttonEnabled = false;
}

void KeyButtonController::OnFrame()
{
    // A missing button counts as usable, so buttonEnabled may turn true without one; DriveButton
    // then returns at its null check.
    const bool usable = !controlledButton || controlledButton->IsEnabled();
    if (usable != buttonEnabled)
    {
        if (!usable)
        {
            Cancel();
            return;
        }
        buttonEnabled = true;
    }
    if (buttonEnabled)
    {
        DriveButton();
    }
}

void KeyButtonController::DriveButton()
{
    Button* button = controlledButton.Get();
    if (button == nullptr)
    {
        return;
    }
    if (button->Pressed())
    {
        const bool held = std::any_of(keys.begin(), keys.end(),
                                      [](const std::string& key) { return InputManager::GetButton(key); });
        // Button types other than ClickButton stay pressed here when the keys go up.
        if (!held && button->buttonType == EButtonType::ClickButton)
        {
            button->Release();
        }
        return;
    }
    if (std::any_of(keys.begin(), keys.end(),
                    [](const std::string& key) { return InputManager::GetButtonDown(key); }))
    {
        button->Press();
    }
}

} // namespace UniButton
