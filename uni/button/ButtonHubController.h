#pragma once
// Derives one button from several: the controlled button is down while at least one input button
// is down, and goes up (a click, or a cancel when the last input was cancelled) once none is.
// Input changes are ignored while the hub or the controlled button is disabled or hidden.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace UniButton
{

class Button;

struct ButtonHubControllerValues
{
    // Designer values; unset inputs are skipped.
    Platform::Handle<Button> controlledButton;
    std::vector<Platform::Handle<Button>> inputButtons;

    friend bool operator==(const ButtonHubControllerValues&, const ButtonHubControllerValues&) = default;
};

class ButtonHubController : public Platform::Behaviour, public ButtonHubControllerValues
{
public:
    ButtonHubController() = default;
    // A copy keeps the buttons; it subscribes when created.
    ButtonHubController(const ButtonHubController& other)
        : Platform::Behaviour(other), ButtonHubControllerValues(other)
    {
    }

    void UpdateControlledButtonState(bool canceled);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool IsDeactivated() const;
    void OnInputStateChange(bool canceled);

    struct Subscription
    {
        Platform::Handle<Button> button;
        Platform::ListenerId listener{0};
    };
    std::vector<Subscription> m_inputSubscriptions;
    Subscription m_enableSubscription;
};

} // namespace UniButton
