/*
 * Merges the pressed states of several buttons into one. Each state change of an input leads to a
 * fresh look at all inputs, with no count kept, and the controlled button is pressed, released or
 * cancelled only if it disagrees. Input changes ignored while the controlled button was disabled
 * are caught up through its onEnable event.
 */
#include "uni/button/ButtonHubController.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "uni/button/Button.h"

namespace UniButton
{

namespace
{
bool IsShownAndEnabled(const Platform::Component& component)
{
    return component.IsEnabled() && component.GetSceneObject().IsActiveInHierarchy();
}
} // namespace

void ButtonHubController::OnCreated()
{
    if (controlledButton)
    {
        m_enableSubscription = {
            controlledButton, controlledButton->onEnable.Add([this] { UpdateControlledButtonState(false); })};
    }
    // Picks up inputs that were already down before the hub began to listen.
    UpdateControlledButtonState(false);
    for (const Platform::Handle<Button>& input : inputButtons)
    {
        if (input)
        {
            const Platform::ListenerId id =
                input->onStateChange.Add([this](Button&, bool canceled) { OnInputStateChange(canceled); });
            // The handle is kept with the id so that the listener is later removed from the button
            // it was added to, even if inputButtons has changed since.
            m_inputSubscriptions.push_back({input, id});
        }
    }
}

void ButtonHubController::OnDestroyed()
{
    for (const Subscription& subscription : m_inputSubscriptions)
    {
        if (subscription.button)
        {
            subscription.button->onStateChange.Remove(subscription.listener);
        }
    }
    m_inputSubscriptions.clear();
    if (m_enableSubscription.button)
    {
        m_enableSubscription.button->onEnable.Remove(m_enableSubscription.listener);
    }
    m_enableSubscription = {};
}

void ButtonHubController::UpdateControlledButtonState(bool canceled)
{
    Button* controlled = controlledButton.Get();
    if (controlled == nullptr)
    {
        return;
    }
    // Relies on Button updating its pressed state before it raises onStateChange. With two inputs
    // down, releasing one still gives true and changes nothing; releasing the second gives false,
    // and the canceled flag of that last change picks Cancel or Release.
    const bool anyInputPressed =
        std::any_of(inputButtons.begin(), inputButtons.end(),
                    [](const Platform::Handle<Button>& input) { return input && input->Pressed(); });
    if (!controlled->Pressed() && anyInputPressed)
    {
        controlled->Press();
    }
    else if (controlled->Pressed() && !anyInputPressed)
    {
        if (canceled)
        {
            controlled->Cancel();
        }
        else
        {
            controlled->Release();
        }
    }
}

bool ButtonHubController::IsDeactivated() const
{
    return !controlledButton || !IsShownAndEnabled(*controlledButton) || !IsShownAndEnabled(*this);
}

void ButtonHubController::OnInputStateChange(bool canceled)
{
    if (!IsDeactivated())
    {
        UpdateControlledButtonState(canceled);
    }
}

} // namespace UniButton
